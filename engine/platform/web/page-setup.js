// Runs inside the game's module before the game starts: the player's data folder on the browser's
// storage (IndexedDB), the browser's language as the device language, and the page address's query
// as the game's command line.
var ostrevanStorage = {
  persistent: false,
  saving: false,
  again: false,
  toldNotPersistent: false,

  // Copies /data to the browser's storage; one asked for while another runs follows it.
  save: function () {
    if (!ostrevanStorage.persistent) {
      return;
    }
    if (ostrevanStorage.saving) {
      ostrevanStorage.again = true;
      return;
    }
    ostrevanStorage.saving = true;
    FS.syncfs(false, function (error) {
      ostrevanStorage.saving = false;
      if (error) {
        ostrevanStorage.notPersistent('saving failed: ' + error);
        return;
      }
      if (ostrevanStorage.again) {
        ostrevanStorage.again = false;
        ostrevanStorage.save();
      } else if (Module.onStorageSaved) {
        Module.onStorageSaved();
      }
    });
  },

  // Said once: the game goes on with its progress in memory.
  notPersistent: function (reason) {
    ostrevanStorage.persistent = false;
    if (ostrevanStorage.toldNotPersistent) {
      return;
    }
    ostrevanStorage.toldNotPersistent = true;
    console.warn('ostrevan: progress is not persistent: ' + reason);
    if (Module.showNotice) {
      Module.showNotice('This browser window cannot keep your progress; it lasts until the page closes.');
    }
  },
};

// Options a page address may pass: ?level=level_1&autoplay becomes --level level_1 --autoplay.
var ostrevanPageOptions = ['level', 'autoplay', 'start', 'frames'];

Module.arguments = Module.arguments || [];
if (typeof location !== 'undefined') {
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (ostrevanPageOptions.indexOf(name) < 0) {
      console.warn('ostrevan: page option "' + name + '" ignored');
      return;
    }
    Module.arguments.push('--' + name);
    if (value !== '') {
      Module.arguments.push(value);
    }
  });
}

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  var language = (typeof navigator !== 'undefined' && navigator.language) || 'en';
  ENV.LANG = language.replace('-', '_') + '.UTF-8';
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  if (typeof indexedDB === 'undefined' || indexedDB === null) {
    ostrevanStorage.notPersistent('no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('ostrevan-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      FS.unmount('/data');
      ostrevanStorage.notPersistent('cannot read the browser storage: ' + error);
    } else {
      ostrevanStorage.persistent = true;
    }
    removeRunDependency('ostrevan-storage');
  });
});
