#pragma once
// "collected/target" in the big-number format, as every daily pass view writes its fill, and the
// fill itself (none for a target of 0).
#include <cstdint>
#include <string>

#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI::DailyPass {

inline std::string ProgressText(uint64_t collected, uint64_t target) {
  return ::SimpleTypeExtentions::FormatToBigNumber(collected) + "/" + ::SimpleTypeExtentions::FormatToBigNumber(target);
}

inline float ProgressFill(uint64_t collected, uint64_t target) {
  return target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 0.0f;
}

}  // namespace Core::UI::DailyPass
