#pragma once

// The one place the game reaches the coroutine header, so a toolchain that keeps it elsewhere
// needs a change here only. The browser's C++ library still has it as a technical specification.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
