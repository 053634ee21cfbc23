// The functions behind BrowserPage.cpp; the page itself may supply Module.showNotice,
// Module.onFrame, Module.onScene and Module.onGameEnded.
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

  ostrevan_scene_shown: function (name) {
    if (Module.onScene) {
      Module.onScene(UTF8ToString(name));
    }
  },

  // Videos: a video element per open video, and a canvas to read its picture from.
  $ostrevanVideos: { next: 1, open: {} },

  ostrevan_video_open__deps: ['$ostrevanVideos'],
  ostrevan_video_open: function (file) {
    var bytes;
    try {
      bytes = FS.readFile(UTF8ToString(file));
    } catch (error) {
      return 0;
    }
    var video = document.createElement('video');
    var entry = { video: video, url: URL.createObjectURL(new Blob([bytes], { type: 'video/mp4' })),
                  canvas: document.createElement('canvas'), ended: false, failed: false };
    entry.context = entry.canvas.getContext('2d', { willReadFrequently: true });
    video.playsInline = true;
    video.onended = function () { entry.ended = true; };
    video.onerror = function () { entry.failed = true; };
    video.src = entry.url;
    // With its own sound; before the player's first touch the browser allows only a muted one.
    video.play().catch(function () {
      video.muted = true;
      return video.play();
    }).catch(function () {
      if (!entry.ended) {
        entry.failed = true;
      }
    });
    var id = ostrevanVideos.next++;
    ostrevanVideos.open[id] = entry;
    return id;
  },

  ostrevan_video_state__deps: ['$ostrevanVideos'],
  ostrevan_video_state: function (id, width, height) {
    var entry = ostrevanVideos.open[id];
    if (!entry || entry.failed) {
      return 2;
    }
    if (entry.ended) {
      return 1;
    }
    var video = entry.video;
    // Before its first picture the video is a small black frame.
    var w = video.videoWidth || 16, h = video.videoHeight || 9;
    if (entry.canvas.width !== w || entry.canvas.height !== h) {
      entry.canvas.width = w;
      entry.canvas.height = h;
    }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return 0;
  },

  ostrevan_video_picture__deps: ['$ostrevanVideos'],
  ostrevan_video_picture: function (id, rgba) {
    var entry = ostrevanVideos.open[id];
    var w = entry.canvas.width, h = entry.canvas.height;
    entry.context.fillStyle = '#000';
    entry.context.fillRect(0, 0, w, h);
    if (entry.video.readyState >= 2) {
      entry.context.drawImage(entry.video, 0, 0, w, h);
    }
    HEAPU8.set(entry.context.getImageData(0, 0, w, h).data, rgba);
  },

  ostrevan_video_close__deps: ['$ostrevanVideos'],
  ostrevan_video_close: function (id) {
    var entry = ostrevanVideos.open[id];
    if (entry) {
      entry.video.pause();
      entry.video.removeAttribute('src');
      URL.revokeObjectURL(entry.url);
      delete ostrevanVideos.open[id];
    }
  },

  ostrevan_game_ended: function (status) {
    if (Module.onGameEnded) {
      Module.onGameEnded(status);
    }
  },
});
