#pragma once
// How every daily pass view shows the current level: collected and target money through the
// view's format in the big-number form, and the bar's share (none for a target of 0, which has
// no share to show).
#include <cstdint>
#include <string>

#include "engine/dotnet/Format.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI::DailyPass {

inline std::string ProgressText(const std::string& format, uint64_t collected, uint64_t target) {
  return Engine::Format(format, ::SimpleTypeExtentions::FormatToBigNumber(collected), ::SimpleTypeExtentions::FormatToBigNumber(target));
}

inline float ProgressFill(uint64_t collected, uint64_t target) {
  return target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 0.0f;
}

}  // namespace Core::UI::DailyPass
