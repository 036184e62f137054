#pragma once
// A purchased look (a skin or an accessory): recorded in the player's saved looks, then shown off
// on the player with an effect and a spin when the player is in the world.
#include "engine/core/Template.h"
#include "game/Core/IAP/Items/IAPItem.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::IAP {

class IAPWearableItem : public IAPItem {
 public:
  // A particle effect spawned where the player stands, with its own rotation.
  Engine::Template equipVfx;

 protected:
  // None, with a log line, when the saved player data is not registered.
  static ::Infrastructure::Services::GlobalData* SavedLooks();
  // Nothing without a player: the look is recorded all the same.
  void PlayEquipFeedback() const;
};

}  // namespace Core::IAP
