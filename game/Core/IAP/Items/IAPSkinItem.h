#pragma once
// A purchased skin: worn at once and owned from then on.
#include "engine/core/Object.h"
#include "game/Core/IAP/Items/IAPWearableItem.h"

class PlayerSkinPreset;

namespace Core::IAP {

class IAPSkinItem : public IAPWearableItem {
 public:
  Engine::Ptr<PlayerSkinPreset> skinPreset;

  void Use() override;
};

}  // namespace Core::IAP
