/*
 * Passes each log line first to an optional listener and then to Engine::Log by level; one mutex
 * guards the listener.
 */
#include "engine/dotnet/LogShim.h"

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace Engine::Detail {
namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
ShimListener& Listener() {
  static ShimListener l;
  return l;
}
void Write(ShimLevel level, std::string_view text) {
  ShimListener copy;
  {
    // The listener is copied under the lock and called outside it, so a listener that itself calls
    // SetLogShimListener does not deadlock on this non-recursive mutex.
    std::lock_guard lock(Mutex());
    copy = Listener();
  }
  if (copy) copy(level, text);
  switch (level) {
    case ShimLevel::Info: Engine::Log::Info(text); break;
    case ShimLevel::Warning: Engine::Log::Warning(text); break;
    case ShimLevel::Error: Engine::Log::Error(text); break;
  }
}
}  // namespace

void SetLogShimListener(ShimListener listener) {
  std::lock_guard lock(Mutex());
  Listener() = std::move(listener);
}
void LogInfo(std::string_view text) { Write(ShimLevel::Info, text); }
void LogWarning(std::string_view text) { Write(ShimLevel::Warning, text); }
void LogError(std::string_view text) { Write(ShimLevel::Error, text); }

}  // namespace Engine::Detail
