#pragma once
// Timed routines: C++20 coroutines hosted by a component and driven by the world's frame loop.
//
//   Engine::Routine Door::OpenSlowly() {
//     co_await Engine::WaitForSeconds{0.5f};
//     while (!ready) co_await Engine::NextFrame{};
//   }
//   StartCoroutine(OpenSlowly());
//
// The first step runs inside StartCoroutine. A routine ends when it returns, when it is stopped,
// when its host component is destroyed or when the host's object is deactivated.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Component;
struct RoutineState;

// A one-shot completion that routines can await; async operations and tweens hand these out.
class Completion {
 public:
  Completion();
  static Completion Done();
  void Complete() const;
  bool IsDone() const;
  // Runs `fn` when completed (at once when already completed).
  void OnDone(std::function<void()> fn) const;

 private:
  struct State {
    bool done = false;
    std::vector<std::function<void()>> callbacks;
  };
  std::shared_ptr<State> state_;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child: its first step at once, the parent resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

 private:
  Handle handle_;
};

// A started routine; empty when the routine could not start. Stopping an empty or finished handle
// does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  bool valid() const { return static_cast<bool>(state_); }
  explicit operator bool() const { return IsRunning(); }
  // Completed when the routine runs to its end (not when it is stopped).
  Completion finished() const;
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// ---- Waits -------------------------------------------------------------------------------------
// Every wait resumes no earlier than the next frame's routine pass.

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Checked once a frame, starting with the next frame.
// GCC 12 destroys a lambda temporary that owns its captures (a shared_ptr captured by value) twice
// when it is written inside the co_await expression. Name such a wait first:
//   WaitUntil ready{[flag] { return *flag; }};
//   co_await ready;
// Lambdas that capture by reference are safe inline. The predicate lives on the heap and the
// awaiter only points at it, so the awaiter itself owns nothing a second destruction could release.
class WaitUntil {
 public:
  template <class F>
  explicit WaitUntil(F&& predicate) : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {}
  WaitUntil(const WaitUntil&) = delete;
  WaitUntil& operator=(const WaitUntil&) = delete;
  ~WaitUntil() {
    delete predicate_;
    predicate_ = nullptr;
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()>* predicate_;
};

class WaitWhile {
 public:
  template <class F>
  explicit WaitWhile(F&& predicate) : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {}
  WaitWhile(const WaitWhile&) = delete;
  WaitWhile& operator=(const WaitWhile&) = delete;
  ~WaitWhile() {
    delete predicate_;
    predicate_ = nullptr;
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()>* predicate_;
};

struct CompletionAwaiter {
  Completion completion;
  bool await_ready() const noexcept { return completion.IsDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline CompletionAwaiter operator co_await(Completion c) { return CompletionAwaiter{std::move(c)}; }
inline CompletionAwaiter operator co_await(const RoutineHandle& h) { return CompletionAwaiter{h.finished()}; }

// ---- Internals shared with the scheduler --------------------------------------------------------

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle top;
  std::coroutine_handle<> current;  // innermost suspended coroutine: what a wait resumes
  Component* host = nullptr;
  std::shared_ptr<struct Lifetime> hostLife;
  bool running = false;
  bool stopRequested = false;
  bool ended = false;
  Completion finished;

  ~RoutineState();
  void Destroy();
};

// Starts a routine on a host; used by Component::StartCoroutine.
RoutineHandle StartRoutine(Component* host, Routine routine);
void StopRoutine(const RoutineHandle& handle);

}  // namespace Engine
