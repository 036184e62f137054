#include "engine/assets/AsyncOperation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Assets::detail {

float OperationState::Progress() const {
  if (done) return 1.0f;
  if (duration <= 0.0) return 0.0f;
  // Never 1 before it is done: callers treat 1 as finished.
  return static_cast<float>(std::clamp((now - startTime) / duration, 0.0, 0.99));
}

void OperationState::Succeed(std::any value) {
  result = std::move(value);
  status = AsyncOperationStatus::Succeeded;
  Finish();
}

void OperationState::Fail(std::string message) {
  error = std::move(message);
  status = AsyncOperationStatus::Failed;
  Finish();
}

void OperationState::Finish() {
  if (done) return;
  done = true;
  run = nullptr;
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& cb : pending) {
    // A throwing callback must not stop the others or escape into the frame loop.
    try {
      cb();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("Completion callback of '") + name + "' failed: " + ex.what());
    }
  }
  completion.Complete();
}

}  // namespace Engine::Assets::detail
