#pragma once
// Keeps the player's owned and equipped looks in the saved player data, takes the wardrobe's
// requests and shows the wardrobe's button once there is something to choose.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Infrastructure/Services/IService.h"

class PlayerSkinPreset;
class AccessoriesData;

namespace Infrastructure::Services {

class GlobalData;

class Wardrobe_Service : public Engine::DataAsset, public IService {
 public:
  // What every player owns from the start.
  std::vector<Engine::Ptr<PlayerSkinPreset>> ownedPlayerSkins;
  // The entry that stands for wearing no accessory.
  Engine::Ptr<AccessoriesData> noneAccessoriesData;
  bool _disableWardrobeUI = false;
  GlobalData* globalData = nullptr;

  ~Wardrobe_Service() override;

  void OnServiceCreated() override;
  void Init();
  void CheckPlayerOwnedSkins();
  // At least two skins or one accessory to choose from, unless the wardrobe is switched off.
  bool IsWardrobeAvailable() const;
  void SetupDisabled();
  void SetupEnabled();
  void AddSkin(const PlayerSkinPreset& preset);
  void Show();
  void Hide();

 protected:
  void Wardrobe_UIProvider_SkinChangeRequest(std::string skinId);
  void Wardrobe_UIProvider_PersonChangeRequest(PersonType person);
  // An id already worn moves to the end of the list, so the chosen accessory shows.
  void Wardrobe_UIProvider_AccessoryChangeRequest(std::string accessoryId);

 private:
  void OwnedLooks_OnCollectionChanged(std::vector<std::string>& items);
  bool subscribedToRequests = false;
  bool subscribedToOwnedLooks = false;
};

}  // namespace Infrastructure::Services
