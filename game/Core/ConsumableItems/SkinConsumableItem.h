#pragma once
// A skin for the player: using it adds the skin to the owned ones (it does not put it on).
#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

class SkinPreset;

namespace Core::ConsumableItems {

class SkinConsumableItem : public ConsumableItem {
 public:
  static inline const char* const kIdPrefix = "consumable_item_";

  Engine::Ptr<SkinPreset> skinPreset;

  // An owned skin, or no player data, changes nothing.
  void Use() override;
  // Authoring: the item's id follows its skin's.
  void OnValidate();
};

}  // namespace Core::ConsumableItems
