// The page's side of the game: the save kept in IndexedDB, sound after the first touch, the text
// field that brings up a phone's keyboard. Runs before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('droprace: the saved game could not be read back: ' + error);
    removeRunDependency('save');
  });
});

var gameStarted = false;
Module.postRun = Module.postRun || [];
Module.postRun.push(function () { gameStarted = true; });

// One copy to IndexedDB at a time; a request during a copy makes one more copy after it.
var saving = false;
var saveAgain = false;
Module.saveSoon = function () {
  if (saving) {
    saveAgain = true;
    return;
  }
  saving = true;
  FS.syncfs(false, function (error) {
    saving = false;
    if (error) console.warn('droprace: the game could not be saved: ' + error);
    if (saveAgain) {
      saveAgain = false;
      Module.saveSoon();
    }
  });
};
Module.saveIdle = function () { return !saving && !saveAgain; };
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.saveSoon();
});
window.addEventListener('pagehide', function () { Module.saveSoon(); });

// Browsers keep sound off until a gesture; iOS counts only the end of a touch.
['touchend', 'pointerup', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }, true);
});

// How many canvas pixels a CSS pixel gets: the screen's own ratio up to 2, lowered a step at a time
// while frames come slower than 45 a second (a weak GPU, or WebGL drawn in software), down to
// 0.75, where smooth motion is worth more than sharp edges. The game reads the ratio through
// devicePixelRatio when the window is resized.
(function () {
  var screenRatio = Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio') ||
                    Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  var realRatio = function () { return screenRatio && screenRatio.get ? screenRatio.get.call(window) : 1; };
  Module.renderScale = Math.min(realRatio(), 2);
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return Math.min(realRatio(), Module.renderScale); }
  });
  var frames = 0;
  var busy = 0;
  var last = 0;
  function measure(now) {
    var step = now - last;
    last = now;
    // Longer gaps are a hidden tab or a load, not the drawing.
    if (step > 0 && step < 250 && gameStarted) {
      frames += 1;
      busy += step;
    }
    if (busy >= 1500) {
      var fps = 1000 * frames / busy;
      frames = 0;
      busy = 0;
      if (fps < 45 && Module.renderScale > 0.75) {
        Module.renderScale = Math.max(0.75, Module.renderScale - 0.25);
        window.dispatchEvent(new Event('resize'));
      }
    }
    requestAnimationFrame(measure);
  }
  requestAnimationFrame(measure);
})();

// The game's state for the page's checks; nothing until the game has started.
Module.probe = function () {
  if (!gameStarted) return { frame: 0 };
  var state = JSON.parse(UTF8ToString(Module._droprace_probe()));
  var late = FS.analyzePath('/fonts-full');
  state.lateFaces = late.exists ? FS.readdir('/fonts-full').filter(function (name) { return name[0] !== '.'; }) : [];
  return state;
};

Module.closeAd = function () { return gameStarted && Module._droprace_close_ad() === 1; };
Module.acceptConsent = function () { return gameStarted && Module._droprace_accept_consent() === 1; };

Module.noWebGl = function () {
  var note = document.getElementById('note');
  if (note) note.textContent = 'This browser cannot show the game: it has no WebGL 2.';
};

// A phone shows its keyboard only for a focused text field, and iOS only when the focus comes
// inside a touch's handler: the field is focused when the game starts taking text and again at
// the end of the touch that started it. What a phone types arrives as input events (often without
// key events), so the field hands text and deletions to the game and keeps one space, so that a
// deletion is seen even when the game's name field is not empty. Closing the keyboard ends the
// typing as Enter does.
var keyboardField = null;
var keyboardWanted = false;
function keyboardFieldReady() {
  if (keyboardField) return keyboardField;
  keyboardField = document.getElementById('keyboard');
  keyboardField.value = ' ';
  keyboardField.addEventListener('keypress', function (event) { event.stopPropagation(); });
  keyboardField.addEventListener('keydown', function (event) {
    // A real Backspace key reaches the game as a key; keep it from also editing the field.
    if (event.keyCode === 8) event.preventDefault();
  });
  keyboardField.addEventListener('input', function (event) {
    if (event.inputType && event.inputType.indexOf('delete') === 0) {
      Module._droprace_press_key(42);
    } else if (event.data) {
      var text = stringToNewUTF8(event.data);
      Module._droprace_type_text(text);
      _free(text);
    }
    keyboardField.value = ' ';
  });
  keyboardField.addEventListener('blur', function () {
    if (keyboardWanted) Module._droprace_press_key(40);
  });
  ['touchend', 'pointerup'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (keyboardWanted && document.activeElement !== keyboardField) keyboardField.focus({ preventScroll: true });
    }, true);
  });
  return keyboardField;
}
Module.showKeyboard = function (shown) {
  var field = keyboardFieldReady();
  keyboardWanted = !!shown;
  if (shown) {
    field.focus({ preventScroll: true });
  } else {
    field.blur();
  }
};

// The game's HTTP GETs: fetch with a time limit and a size limit, the outcome handed back to the
// game, which takes it in at its next frame.
var httpFetches = {};
var HTTP_TIME_LIMIT_MS = 15000;
Module.httpGet = function (id, url, maxBytes) {
  var abort = new AbortController();
  var timer = setTimeout(function () { abort.abort(); }, HTTP_TIME_LIMIT_MS);
  httpFetches[id] = abort;
  var done = function (status, bytes, error) {
    clearTimeout(timer);
    if (!(id in httpFetches)) return;
    delete httpFetches[id];
    var body = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, body);
    var text = stringToNewUTF8(error);
    Module._droprace_http_done(id, status, body, bytes.length, text);
    _free(body);
    _free(text);
  };
  fetch(url, { credentials: 'omit', redirect: 'follow', signal: abort.signal }).then(function (response) {
    var declared = Number(response.headers.get('Content-Length') || 0);
    if (declared > maxBytes) throw new Error('reply longer than ' + maxBytes + ' bytes');
    return response.arrayBuffer().then(function (buffer) {
      if (buffer.byteLength > maxBytes) throw new Error('reply longer than ' + maxBytes + ' bytes');
      done(response.status, new Uint8Array(buffer), '');
    });
  }).catch(function (error) {
    done(0, new Uint8Array(0), abort.signal.aborted ? 'no reply within ' + HTTP_TIME_LIMIT_MS / 1000 + ' s'
                                                    : String(error.message || error));
  });
};
Module.httpAbort = function (id) {
  if (httpFetches[id]) httpFetches[id].abort();
  delete httpFetches[id];
};
