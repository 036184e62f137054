#pragma once
// The life of each business in the player-wide saved state: bought, completed, and announced as
// unlocked when the player's stars reach its requirement exactly, with the business-completed
// window for the latest completed business and one unlocked window per newly unlocked business.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::Stars {
class PlayerLevelController;
}
namespace Infrastructure::Services {
class GameFactory;
class GlobalData;
}  // namespace Infrastructure::Services

namespace Core::Businesses {

class BusinessesService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline const char* const kRewardPlace = "completed_business";

  Engine::Ptr<CompletedBusinessRewardsData> completedBusinessRewardsData;
  // Completing one of these never shows the business-completed window.
  std::vector<LocationKey> fakeBusinesses;
  Engine::Event<BusinessData*> OnBusinessUnlocked;
  Engine::Event<BusinessData*> OnBusinessPurchased;
  Engine::Event<BusinessData*> OnBusinessCompleted;

  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::GameFactory* gameFactory = nullptr;
  AllBusinessesData* allBusinessesData = nullptr;
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;

  void OnServiceCreated() override;
  void SetBusinessPurchased(BusinessData* businessData);
  void SetBusinessCompleted(BusinessData* businessData);
  // Developer operations. Outside the city a purchase is only recorded; in the city the placed
  // building of the business is bought (nothing happens without one).
  void SetBusinessPurchasedQA(LocationKey key);
  void SetBusinessCompletedQA(LocationKey key);
  void AddBusinessCompleteRewards(const std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>& items);

  // Subscribes to the player's level changes (also what the player's creation does).
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void PlayerLevelController_OnLevelChanged(int level);

 private:
  void ShowBusinessCompletedPopup(const std::vector<BusinessData*>& unlocked);
};

}  // namespace Core::Businesses
