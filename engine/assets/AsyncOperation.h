#pragma once
// Handles of asynchronous asset operations. An operation completes on the main thread during a
// later frame; its handle reports progress, status and result, calls its completion callbacks,
// and can be awaited by a routine (`co_await handle;`). Copies of a handle share one operation.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine::Assets {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
  int64_t totalBytes = 0;
  int64_t downloadedBytes = 0;
  bool isDone = false;
  float Percent() const {
    return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : (isDone ? 1.f : 0.f);
  }
};

namespace detail {

struct OperationState {
  std::string name;
  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool done = false;
  std::string error;
  std::any result;
  Completion completion;
  std::vector<std::function<void()>> callbacks;

  // Scheduling, owned by the asset system.
  uint64_t sequence = 0;
  int priority = 0;
  int64_t startFrame = 0;
  double startTime = 0.0;
  double duration = 0.0;
  double now = 0.0;  // last time the system looked at it, for progress
  int64_t downloadBytes = 0;
  std::function<void(OperationState&)> run;

  bool released = false;
  std::function<void()> onRelease;

  float Progress() const;
  void Succeed(std::any value);
  void Fail(std::string message);
  void Finish();
};

}  // namespace detail

template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::OperationState> state) : state_(std::move(state)) {}

  bool IsValid() const { return static_cast<bool>(state_); }
  bool IsDone() const { return state_ && state_->done; }
  AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
  // 0..1; 1 once done.
  float PercentComplete() const { return state_ ? state_->Progress() : 0.f; }
  // Why the operation failed; empty otherwise.
  std::string OperationException() const { return state_ ? state_->error : std::string(); }
  const std::string& DebugName() const {
    static const std::string empty;
    return state_ ? state_->name : empty;
  }

  // The result once succeeded; T's default otherwise.
  T Result() const {
    if (!state_ || state_->status != AsyncOperationStatus::Succeeded) return T{};
    if (const T* v = std::any_cast<T>(&state_->result)) return *v;
    return T{};
  }

  // Called on completion (success or failure); at once when the operation is already done.
  void OnCompleted(std::function<void(const AsyncOperationHandle<T>&)> callback) const {
    if (!state_ || !callback) return;
    AsyncOperationHandle<T> self = *this;
    if (state_->done) {
      callback(self);
      return;
    }
    state_->callbacks.push_back([self, callback] { callback(self); });
  }

  DownloadStatus GetDownloadStatus() const {
    DownloadStatus s;
    if (!state_) return s;
    s.totalBytes = state_->downloadBytes;
    s.isDone = state_->done;
    s.downloadedBytes = s.isDone ? s.totalBytes : static_cast<int64_t>(state_->Progress() * static_cast<float>(s.totalBytes));
    return s;
  }

  // Completed with the operation; what a routine awaits.
  Completion completion() const { return state_ ? state_->completion : Completion::Done(); }

  // Gives the loaded asset back (once per operation); an asset no handle holds any more goes at
  // the next unload of unused assets.
  void Release() const {
    if (!state_ || state_->released) return;
    state_->released = true;
    if (state_->onRelease) state_->onRelease();
  }
  bool released() const { return state_ && state_->released; }

  const std::shared_ptr<detail::OperationState>& state() const { return state_; }

 private:
  std::shared_ptr<detail::OperationState> state_;
};

template <class T>
CompletionAwaiter operator co_await(const AsyncOperationHandle<T>& handle) {
  return CompletionAwaiter{handle.completion()};
}

}  // namespace Engine::Assets
