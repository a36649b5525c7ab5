#pragma once
// The coroutine handle and awaiters the timed sequences are built on: <coroutine> where the
// standard library has it, the older <experimental/coroutine> where it does not (the browser
// build's), which the compiler accepts alike.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
