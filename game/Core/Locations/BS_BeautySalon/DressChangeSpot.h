#pragma once
// A changing spot that puts on a random outfit of its list for the customer's body kind.
#include <vector>

#include "game/Core/Locations/BS_BeautySalon/AppearanceChangeSpotBase.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core::Interactable {

class DressChangeSpot : public AppearanceChangeSpotBase {
 public:
  std::vector<Engine::Ptr<SkinPreset>> changePresetData;

  Engine::RoutineHandle ChangeDress(Actor* actor) override;

 protected:
  // The spin, the outfit at its middle, then LeaveDressChangedActor.
  Engine::Routine DressChangeRoutine(Engine::Ptr<Actor> actor);
};

// The first preset of the list for the body kind; none when the list has none.
SkinPreset* FirstPresetFor(const std::vector<Engine::Ptr<SkinPreset>>& presets, PersonType kind);

}  // namespace Core::Interactable
