#pragma once

#include <array>
#include <string>

// The opponents' nicknames: one pool of fifteen per opponent slot.
std::array<std::array<std::string, 15>, 3> EnemyNamePools();
