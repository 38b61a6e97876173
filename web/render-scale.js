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

