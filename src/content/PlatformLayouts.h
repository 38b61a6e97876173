#pragma once

#include <vector>

#include "platform/geometry/HoledDisc.h"

// The hole layouts of the platform templates, in template order; the first has three holes.
const std::vector<HoledDisc>& PlatformLayouts();
// The finish platform: a solid disc.
const HoledDisc& FinishDisc();
