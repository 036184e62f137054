#pragma once
// "collected/target" in the big-number format, as every daily pass view writes its fill.
#include <cstdint>
#include <string>

#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI::DailyPass {

inline std::string ProgressText(uint64_t collected, uint64_t target) {
  return ::SimpleTypeExtentions::FormatToBigNumber(collected) + "/" + ::SimpleTypeExtentions::FormatToBigNumber(target);
}

}  // namespace Core::UI::DailyPass
