// One tab plays at a time, so that two tabs never write the save over each other. Another tab
// shows a screen that says the game is open elsewhere, with a button that moves play to it; the
// tab that hands play over stops its game, lets its last copy to IndexedDB finish and writes
// nothing more. The Web Locks API holds the turn; where the page has none (plain http from a LAN
// address is no secure context) the tabs ask each other on a BroadcastChannel.
var PLAY_LOCK = 'droprace-play';
// A tab that has not handed play over by then is taken as hung or gone.
var HANDOVER_MS = 3000;
// How long a tab waits for a playing tab to answer on the channel.
var ANSWER_MS = 300;
// Set across the reload of a tab that had played and asks for play again.
var TAKE_AFTER_RELOAD = 'droprace-take';

var tabs = typeof BroadcastChannel === 'function' ? new BroadcastChannel('droprace-tabs') : null;
var playing = false;

// The turn through Web Locks: held for as long as the tab plays.
function lockTurn() {
  var release = null;
  // A held lock taken by force ends play here; a wait given up on ends without a word.
  var request = function (options, granted, busy) {
    var held = false;
    navigator.locks.request(PLAY_LOCK, options, function (lock) {
      if (!lock) return busy();
      held = true;
      return new Promise(function (resolve) {
        release = resolve;
        granted();
      });
    }).catch(function () { if (held) lostPlay(); });
  };
  return {
    claim: function (granted, busy) { request({ ifAvailable: true }, granted, busy); },
    take: function (granted) {
      var waiting = new AbortController();
      request({ signal: waiting.signal }, granted);
      setTimeout(function () {
        if (playing) return;
        waiting.abort();
        request({ steal: true }, granted);
      }, HANDOVER_MS);
    },
    release: function () {
      if (release) release();
      release = null;
    },
  };
}

// The turn by asking: a playing tab answers "playing" and says "released" once it has handed over.
function channelTurn() {
  var waitFor = function (answer, within, then) {
    var done = false;
    var finish = function (heard) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      tabs.removeEventListener('message', listen);
      then(heard);
    };
    var listen = function (event) { if (event.data === answer) finish(true); };
    var timer = setTimeout(function () { finish(false); }, within);
    tabs.addEventListener('message', listen);
  };
  return {
    claim: function (granted, busy) {
      tabs.postMessage('who-plays');
      waitFor('playing', ANSWER_MS, function (heard) { if (heard) busy(); else granted(); });
    },
    take: function (granted) { waitFor('released', HANDOVER_MS, granted); },
    release: function () { tabs.postMessage('released'); },
  };
}

var turn = !tabs ? null : navigator.locks ? lockTurn() : channelTurn();

function elsewhereScreen() { return document.getElementById('elsewhere'); }

// The screen's one button answers a tap, a click, Enter or Space and a gamepad's A. The game's
// own key handlers of a stopped game would swallow the keys, so they are taken first.
var gamepadPolling = false;
function pollGamepads() {
  var wasDown = true;
  var poll = function () {
    if (elsewhereScreen().hidden) {
      gamepadPolling = false;
      return;
    }
    var pads = navigator.getGamepads ? Array.prototype.slice.call(navigator.getGamepads()) : [];
    var down = pads.some(function (pad) { return pad && pad.buttons[0] && pad.buttons[0].pressed; });
    if (down && !wasDown) playHere();
    wasDown = down;
    requestAnimationFrame(poll);
  };
  if (!gamepadPolling) requestAnimationFrame(poll);
  gamepadPolling = true;
}
window.addEventListener('keydown', function (event) {
  if (elsewhereScreen().hidden || (event.key !== 'Enter' && event.key !== ' ')) return;
  event.preventDefault();
  event.stopPropagation();
  playHere();
}, true);

function showElsewhere() {
  var texts = Module.pageTexts || { elsewhere: 'The game is open in another tab', playHere: 'Play here' };
  var screen = elsewhereScreen();
  var button = document.getElementById('play-here');
  screen.dir = texts.rightToLeft ? 'rtl' : 'ltr';
  document.getElementById('elsewhere-text').textContent = texts.elsewhere;
  button.textContent = texts.playHere;
  document.getElementById('note').textContent = '';
  screen.hidden = false;
  button.focus({ preventScroll: true });
  pollGamepads();
}

function startPlaying() {
  playing = true;
  elsewhereScreen().hidden = true;
  Module.readSave(function () {
    if (playing) startGame();
  });
}

// Session storage may be blocked with the rest of the page's storage; then the tab asks again
// by its button after the reload.
function askAfterReload() {
  try {
    sessionStorage.setItem(TAKE_AFTER_RELOAD, '1');
  } catch (error) {}
}
function askedBeforeReload() {
  try {
    var asked = sessionStorage.getItem(TAKE_AFTER_RELOAD) === '1';
    sessionStorage.removeItem(TAKE_AFTER_RELOAD);
    return asked;
  } catch (error) {
    return false;
  }
}

// A tab whose game was stopped holds an old copy of the save: it starts afresh and asks then.
function playHere() {
  if (gameStarted) {
    askAfterReload();
    location.reload();
    return;
  }
  elsewhereScreen().hidden = true;
  tabs.postMessage('take');
  turn.take(startPlaying);
}

function handOver() {
  playing = false;
  stopGame();
  Module.finishSaving(function () {
    turn.release();
    showElsewhere();
  });
}

function lostPlay() {
  if (!playing) return;
  playing = false;
  stopGame();
  Module.stopSaving();
  showElsewhere();
}

if (tabs) {
  tabs.addEventListener('message', function (event) {
    if (!playing) return;
    if (event.data === 'who-plays') tabs.postMessage('playing');
    if (event.data === 'take') handOver();
  });
}

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  document.getElementById('play-here').addEventListener('click', playHere);
  if (!turn) return startPlaying();
  if (askedBeforeReload()) return playHere();
  turn.claim(startPlaying, showElsewhere);
});

// For the page's checks: "playing", "elsewhere" (the screen shows) or "waiting".
Module.tabState = function () {
  return playing ? 'playing' : !elsewhereScreen().hidden ? 'elsewhere' : 'waiting';
};
