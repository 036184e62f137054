#pragma once
// Whether a reserved place may take its VIP visitor now; steps of other places switch it.
#include <cstdint>

namespace Core {

enum class ReservablePlaceState : uint8_t {
  Available = 0,
  Unavailable = 1,
};

}  // namespace Core
