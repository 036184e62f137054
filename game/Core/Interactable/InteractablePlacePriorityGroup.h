#pragma once
// A named group of next places; the owning place's priority generator weighs the groups by name.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Core::Generation {
class String_WeightedGenerator;
}

namespace Core::Interactable {

class InteractablePlace;

class InteractablePlacePriorityGroup {
 public:
  std::string GroupId;
  std::vector<Engine::Ptr<InteractablePlace>> Places;
  // Set by the owning place so the editor's key picker can offer the generator's keys.
  std::function<Core::Generation::String_WeightedGenerator*()> getGenerator;

  Core::Generation::String_WeightedGenerator* OnGetGenerator() const { return getGenerator ? getGenerator() : nullptr; }
  void SetGetGeneratorCallback(std::function<Core::Generation::String_WeightedGenerator*()> callback) {
    getGenerator = std::move(callback);
  }
};

}  // namespace Core::Interactable
