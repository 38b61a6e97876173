#pragma once

#include <string>
#include <vector>

// A screen writes its numbers in one set of digits: a problem line naming the texts of each set
// when the texts shown (labels and world labels) mix Latin, Arabic-Indic and Eastern Arabic-Indic
// digits; none when they keep to one.
std::vector<std::string> MixedDigitSets();
