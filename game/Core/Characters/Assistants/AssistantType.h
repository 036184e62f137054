#pragma once
// The kinds of assistant a hire spot offers. Saved as its number.
#include <cstdint>

namespace Core::Spawners {

enum class AssistantType : int32_t {
  None = 0,
  // The plain choice.
  Default = 1,
  // The one a rewarded video hires.
  Rv = 2,
};

}  // namespace Core::Spawners
