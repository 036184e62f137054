#pragma once
// Log calls of the data, value and network modules: they go to Engine::Log, and to a listener
// that these modules' tests can set.
#include <functional>
#include <string_view>

namespace Engine::Detail {

enum class ShimLevel { Info, Warning, Error };

// Tests of these modules observe log lines through this hook.
using ShimListener = std::function<void(ShimLevel, std::string_view)>;
void SetLogShimListener(ShimListener listener);

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace Engine::Detail
