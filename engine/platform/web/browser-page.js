// The functions behind BrowserPage.cpp; the page itself may supply Module.showNotice,
// Module.onFrame and Module.onGameEnded.
mergeInto(LibraryManager.library, {
  ostrevan_save_storage: function () {
    ostrevanStorage.save();
  },

  ostrevan_show_notice: function (text) {
    var line = UTF8ToString(text);
    if (Module.showNotice) {
      Module.showNotice(line);
    } else {
      console.log('ostrevan notice: ' + line);
    }
  },

  ostrevan_open_url: function (url) {
    var address = UTF8ToString(url);
    if (!/^https?:\/\/./i.test(address)) {
      return 0;
    }
    // (With 'noopener' the browser answers null even when the tab opened, so cut the link here.)
    var tab = window.open(address, '_blank');
    if (!tab) {
      return 0;
    }
    tab.opener = null;
    return 1;
  },

  ostrevan_frame_shown: function (frame, workMs) {
    if (Module.onFrame) {
      Module.onFrame(frame, workMs);
    }
  },

  ostrevan_game_ended: function (status) {
    if (Module.onGameEnded) {
      Module.onGameEnded(status);
    }
  },
});
