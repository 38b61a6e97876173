// How many canvas pixels a CSS pixel gets: the screen's own ratio up to 2, lowered a step while
// frames come slower than 45 a second (a weak GPU, or WebGL drawn in software) and raised a step
// once they come at 55 or more, where smooth motion is worth more than sharp edges. A rise that
// slow frames follow soon makes the next rise wait twice as long, so the resolution settles
// instead of going up and down. The floor keeps the canvas's short side at the pixels a phone's
// 390 CSS pixels get at 0.75: a large window may go lower than a phone. The game reads the ratio
// through devicePixelRatio when the window is resized.
var RENDER_SLOW_FPS = 45;
var RENDER_FAST_FPS = 55;
var RENDER_STEP = 0.8;
var RENDER_FLOOR_PIXELS = 0.75 * 390;
// A rise waits at least this long after a fall; a fall within RENDER_SEESAW_MS of a rise doubles it.
var RENDER_HOLD_MS = 3000;
var RENDER_HOLD_LONGEST_MS = 120000;
var RENDER_SEESAW_MS = 10000;

// In thousandths, as the scale is kept.
function renderFloor(top, width, height) {
  var floor = Math.min(0.75, RENDER_FLOOR_PIXELS / Math.max(1, Math.min(width, height)));
  return Math.min(top, Math.ceil(floor * 1000) / 1000);
}

// The scale as frame rates come in: measured(fps, now, top, floor) returns the scale to draw at.
function makeRenderScale(scale) {
  var hold = RENDER_HOLD_MS;
  var riseAllowedAt = 0;
  var lastRise = -Infinity;
  return {
    measured: function (fps, now, top, floor) {
      var next = Math.min(Math.max(scale, floor), top);
      if (fps < RENDER_SLOW_FPS && next > floor) {
        hold = now - lastRise < RENDER_SEESAW_MS ? Math.min(hold * 2, RENDER_HOLD_LONGEST_MS) : RENDER_HOLD_MS;
        riseAllowedAt = now + hold;
        next = Math.max(floor, next * RENDER_STEP);
      } else if (fps >= RENDER_FAST_FPS && next < top && now >= riseAllowedAt) {
        lastRise = now;
        next = Math.min(top, next / RENDER_STEP);
      }
      scale = Math.round(next * 1000) / 1000;
      return scale;
    },
  };
}

(function () {
  var screenRatio = Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio') ||
                    Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  var realRatio = function () { return screenRatio && screenRatio.get ? screenRatio.get.call(window) : 1; };
  var top = function () { return Math.min(realRatio(), 2); };
  Module.renderScale = top();
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return Math.min(realRatio(), Module.renderScale); }
  });
  var control = makeRenderScale(Module.renderScale);
  var frames = 0;
  var busy = 0;
  var last = 0;
  function measure(now) {
    var step = now - last;
    last = now;
    // Longer gaps are a hidden tab or a load, not the drawing.
    if (step > 0 && step < 250 && gameStarted && !gameStopped) {
      frames += 1;
      busy += step;
    }
    if (busy >= 1500) {
      var scale = control.measured(1000 * frames / busy, now, top(),
                                   renderFloor(top(), window.innerWidth, window.innerHeight));
      frames = 0;
      busy = 0;
      if (scale !== Module.renderScale) {
        Module.renderScale = scale;
        window.dispatchEvent(new Event('resize'));
      }
    }
    requestAnimationFrame(measure);
  }
  requestAnimationFrame(measure);
})();
