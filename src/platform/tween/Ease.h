#pragma once

// How a tween's progress is shaped over its duration.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// Eased progress for a linear progress t; exactly 0 at t <= 0 and exactly 1 at t >= 1, so every
// tween lands on its exact end value.
float ApplyEase(Ease ease, float t);
