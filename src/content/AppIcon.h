#pragma once

#include "platform/render/RgbaImage.h"

// The game's icon, a white ball about to drop through a hole of a red platform, drawn square at
// any size: the desktop's menu icons and the window icon come from here.
RgbaImage DrawAppIcon(int size);
