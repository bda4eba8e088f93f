#pragma once
// Timed sequences: straight-line coroutine code that waits for frames,
// seconds or conditions.
//
//   engine::Sequence Blink(Lamp* lamp) {
//     co_await engine::WaitSeconds(0.5f);
//     lamp->Toggle();
//     co_await engine::WaitUntil([lamp] { return lamp->Ready(); });
//   }
//
// A lambda that captures something with a destructor by value (a Ref, a
// shared_ptr, a string) is made before the co_await, never inside its
// expression: GCC 12 destroys such a capture twice (a Ref's life token then
// loses a count and is freed while still watched). Name the wait first:
//
//   auto rolled = engine::WaitUntil([ball] { return !ball || ball->IsComplete(); });
//   co_await rolled;
//
// tools/source_check/check_coroutine_waits.py (a test) finds the unsafe form.
// A sequence does nothing until it is started (Component::StartSequence or
// SequenceRunner::Start); the returned handle can cancel it. A sequence owned
// by a scene object ends when that object is destroyed. No wait completes in
// the frame it began, and every frame checks each sequence once, after the
// components' Update.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class SequenceRunner;
struct SequenceState;

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind { Frames, ScaledSeconds, RealSeconds, FixedStep, Condition, Other };
  Kind kind = Kind::Frames;
  std::int64_t startFrame = 0;
  std::int64_t frames = 1;
  double until = 0;                      // target time for the seconds kinds
  std::int64_t fixedSteps = 0;           // fixed-step counter value that must be exceeded
  std::function<bool()> condition;       // Condition: resume when it returns true
  std::shared_ptr<SequenceState> other;  // Other: resume when that sequence has ended
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;
    SequenceState* state = nullptr;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence inside another starts it with the same owner and
  // resumes the outer one as soon as the inner one ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Shared between the runner and every handle of one running sequence.
struct SequenceState : std::enable_shared_from_this<SequenceState> {
  Sequence::Handle coroutine;
  SequenceRunner* runner = nullptr;
  std::weak_ptr<void> owner;
  bool hasOwner = false;
  std::string ownerName;
  bool done = false;
  bool cancelled = false;
  bool running = false;
  std::shared_ptr<SequenceState> child;       // the sequence it awaits, cancelled with it
  std::weak_ptr<SequenceState> continuation;  // the sequence awaiting this one
};

// A handle to a started sequence.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}
  // Stops the sequence; a sequence that ended already is left alone.
  void Cancel();
  bool IsDone() const { return !state_ || state_->done; }
  bool IsRunning() const { return state_ && !state_->done; }
  explicit operator bool() const { return static_cast<bool>(state_); }
  const std::shared_ptr<SequenceState>& State() const { return state_; }

 private:
  std::shared_ptr<SequenceState> state_;
};

namespace detail {
// Base of the awaitables: records what to wait for and suspends.
struct WaitAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after the given number of frames (1 = the next frame).
detail::WaitAwaiter WaitFrames(std::int64_t frames = 1);
inline detail::WaitAwaiter NextFrame() { return WaitFrames(1); }
// Resumes once the given game seconds have passed (stands still while the time scale is 0).
detail::WaitAwaiter WaitSeconds(double seconds);
// Resumes once the given real seconds have passed, whatever the time scale.
detail::WaitAwaiter WaitRealSeconds(double seconds);
// Resumes right after the next fixed step.
detail::WaitAwaiter WaitFixedStep();
// Resumes in the first frame in which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes in the first frame in which the condition no longer holds.
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
// Resumes once the sequence behind the handle has ended (finished or cancelled).
detail::WaitAwaiter WaitFor(const SequenceHandle& other);

struct Sequence::ChildAwaiter {
  Sequence child;
  std::shared_ptr<SequenceState> childState;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Sequence::Handle parent);
  void await_resume() const noexcept {}
};

inline Sequence::ChildAwaiter Sequence::operator co_await() && {
  return ChildAwaiter{std::move(*this), nullptr};
}

inline detail::WaitAwaiter operator co_await(const SequenceHandle& handle) { return WaitFor(handle); }

}  // namespace engine
