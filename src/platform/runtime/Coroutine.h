#pragma once

// The one place the game reaches the coroutine header, so a toolchain that keeps it elsewhere
// needs a change here only.
#include <coroutine>
