#pragma once

#include <vector>

#include "skins/SkinData.h"

// The eleven skin records; record 0 is the default look every player owns.
std::vector<SkinDataPtr> MakeSkins();
