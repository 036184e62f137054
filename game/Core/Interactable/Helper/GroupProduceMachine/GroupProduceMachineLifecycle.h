#pragma once
// Whether a machine starts its own cycles or waits for its group to start them.
#include <cstdint>

namespace Core::Interactable {

enum class GroupProduceMachineLifecycle : int32_t {
  Standard = 0,
  Group = 1,
};

}  // namespace Core::Interactable
