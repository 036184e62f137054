#pragma once
// A changing spot that dresses the customer by the item it carries (clothes handed over earlier):
// the outfit comes from the presets listed for the item's kind, and the item is used up.
#include <unordered_map>
#include <vector>

#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Locations/BS_BeautySalon/AppearanceChangeSpotBase.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core::Interactable {

class ClothChangeSpot : public AppearanceChangeSpotBase {
 public:
  struct ClothCell {
    ItemType Key = ItemType::None;
    std::vector<Engine::Ptr<SkinPreset>> Presets;
  };

  std::vector<ClothCell> changePresetData;
  std::unordered_map<ItemType, std::vector<Engine::Ptr<SkinPreset>>> dictionaryChangePresetData;

  Engine::RoutineHandle ChangeDress(Actor* actor) override;

 protected:
  void Awake() override;

 private:
  Engine::Routine ClothChangeRoutine(Engine::Ptr<Actor> actor);
};

}  // namespace Core::Interactable
