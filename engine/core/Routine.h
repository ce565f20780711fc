#pragma once
// Resumable routines written as C++20 coroutines. A routine belongs to a component; its first
// step runs inside the call that starts it, and it ends when the owner's object is deactivated
// or destroyed, or when it is stopped through its handle.
//
//   Routine Blink() {
//     co_await WaitSeconds(0.5f);
//     co_await NextFrame();
//     co_await WaitUntil([this] { return ready_; });
//     co_await OtherRoutine();  // runs the child to its end
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Routine;
struct RoutineState;

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Condition, Child };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;
  long long suspendFrame = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    RoutineState* state = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // Awaiting a routine starts it as a child of the awaiting one and waits for its end.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle h_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Tells whether a routine still runs and lets its owner stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Reset() { state_.reset(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes once this much game time has passed (never in the same frame, even for 0).
detail::WaitAwaiter WaitSeconds(float seconds);
// The same in real time, which runs on while the game is paused or slowed.
detail::WaitAwaiter WaitRealSeconds(float seconds);
// Resumes on the first later frame on which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace engine
