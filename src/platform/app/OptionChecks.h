#pragma once

#include <CLI/CLI.hpp>

// Checks of option values whose errors say what the option takes.
namespace option_checks {

// A whole number from least to most, written in decimal.
CLI::Validator WholeNumber(long long least, long long most);
// A finite number of seconds, 0 or more.
CLI::Validator Seconds();
// A path that names something: '' would mean the current folder without saying so.
CLI::Validator NonEmptyPath();

}  // namespace option_checks
