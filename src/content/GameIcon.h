#pragma once

#include "platform/render/RgbaImage.h"

// The game's window icon, drawn in code: a white ball about to drop through a hole of a red
// platform, on the evening sky of the course. Square, `side` pixels.
RgbaImage GameIcon(int side = 64);
