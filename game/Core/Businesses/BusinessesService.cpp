/*
 * Records bought and completed businesses in the save, raises the matching events and turns star
 * progress into unlock announcements. OnServiceCreated collects the services and waits for the
 * player; the created player hands over its level controller, and from then on a level change
 * searches the catalogue. Purchases and completions both live in globalData's saveData. The order
 * of the completed collection matters, because the completed window is built from its last entry.
 */
#include "game/Core/Businesses/BusinessesService.h"

#include "engine/core/Log.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void BusinessesService::OnServiceCreated() {
  // Each lookup is guarded, so an unregistered service leaves its pointer as it was, and the
  // methods that need it return early.
  if (Service::Has<GameFactory>()) gameFactory = Service::Get<GameFactory>();
  if (Service::Has<GlobalData>()) globalData = Service::Get<GlobalData>();
  if (Service::Has<AllBusinessesData>()) allBusinessesData = Service::Get<AllBusinessesData>();
  if (gameFactory) gameFactory->OnPlayerCreated.Add(this, &BusinessesService::GameFactory_OnPlayerCreated);
}

void BusinessesService::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  // Dropped first, so a later creation event does not add a second level subscription.
  if (gameFactory) gameFactory->OnPlayerCreated.RemoveAll(this);
  if (!hero || !hero->LevelController()) return;
  playerLevelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(hero->LevelController());
  playerLevelController->OnLevelChanged.Add(this, &BusinessesService::PlayerLevelController_OnLevelChanged);
}

void BusinessesService::SetBusinessPurchased(BusinessData* businessData) {
  if (!businessData || !globalData) return;
  // The save changes before the event is raised, so a listener that reads it already finds this
  // business there.
  globalData->saveData->purchasedBusinesses.Add(businessData->locationKey);
  OnBusinessPurchased.Invoke(businessData);
}

void BusinessesService::SetBusinessCompleted(BusinessData* businessData) {
  if (!businessData || !globalData) return;
  globalData->saveData->completedBusinesses.Add(businessData->locationKey);
  OnBusinessCompleted.Invoke(businessData);
}

void BusinessesService::SetBusinessPurchasedQA(LocationKey key) {
  if (!globalData) return;
  // OnBusinessPurchased is not raised on this path; only the saved key changes.
  if (globalData->saveData->lastLocation.value() != LocationKey::CT_City) {
    globalData->saveData->purchasedBusinesses.Add(key);
    return;
  }
  BusinessBuilding* building =
      Service::Has<CityBusinessPlacement>() ? Service::Get<CityBusinessPlacement>()->GetBusinessBuilding(key) : nullptr;
  if (!building) {
    Engine::Log::Warning("No city building of " + ToString(key) + " is placed; nothing is bought.");
    return;
  }
  // Locked first: its spend area and lock text go whatever it offered, then the purchase runs.
  building->Lock();
  building->Unlock();
}

void BusinessesService::SetBusinessCompletedQA(LocationKey key) {
  if (!allBusinessesData) return;
  // A key the catalogue does not hold comes back as null, which SetBusinessCompleted ignores.
  SetBusinessCompleted(allBusinessesData->GetBusinessData(key));
}

void BusinessesService::PlayerLevelController_OnLevelChanged(int /*level*/) {
  if (!playerLevelController || !allBusinessesData) return;
  // The level passed by the event is ignored; progress is what gets compared. Equality keeps a
  // business from being announced again later: with requirements 3, 5 and 5, progress 5 collects
  // the last two and progress 6 collects nothing.
  const int progress = playerLevelController->CurrentProgress();
  std::vector<BusinessData*> unlocked;
  for (const auto& business : allBusinessesData->businesses)
    if (business && business->requiredStars == progress) unlocked.push_back(business.get());
  if (unlocked.empty()) return;
  // Every listener hears of the unlocks before a window is requested, and the completed window is
  // requested ahead of the unlock windows.
  for (BusinessData* business : unlocked) OnBusinessUnlocked.Invoke(business);
  ShowBusinessCompletedPopup(unlocked);
  for (BusinessData* business : unlocked) {
    ::Core::UI::Providers::BusinessUnlockUIProvider::Init(business);
    ::Core::UI::Providers::BusinessUnlockUIProvider::Show();
  }
}

void BusinessesService::ShowBusinessCompletedPopup(const std::vector<BusinessData*>& unlocked) {
  if (!globalData || !allBusinessesData) return;
  const auto& completed = globalData->saveData->completedBusinesses;
  // The count is tested first because the index below is Count() - 1, which for an empty
  // collection would turn into a huge size_t.
  if (completed.Count() == 0 || !::Infrastructure::Services::UserExperienceData::isCompletedBusinessUIEnabled()) return;
  const LocationKey last = completed[static_cast<size_t>(completed.Count() - 1)];
  // Only the latest completion counts: if it is listed as fake, no window appears, even when an
  // earlier completion was not fake.
  for (LocationKey fake : fakeBusinesses)
    if (fake == last) return;
  BusinessData* business = allBusinessesData->GetBusinessData(last);
  if (!business) return;  // a saved key this catalogue does not hold; logged by the lookup
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> rewards;
  // Without a rewards asset the window is still shown, with an empty item list, and nothing is
  // granted.
  if (completedBusinessRewardsData) rewards = completedBusinessRewardsData->GetRewards(last);
  CompletedBusinessData data;
  data.completedBusiness = Engine::Ptr<BusinessData>(business);
  for (BusinessData* b : unlocked) data.unlockedBusinesses.emplace_back(b);
  data.consumableItems = rewards;
  ::Core::UI::Providers::BusinessCompleteUIProvider::Initialize(data);
  ::Core::UI::Providers::BusinessCompleteUIProvider::Show();
  // Granted in this same call, right after the window is requested, not when the player closes it.
  AddBusinessCompleteRewards(rewards);
}

void BusinessesService::AddBusinessCompleteRewards(
    const std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>& items) {
  using ::Core::ConsumableItems::ConsumableItemsDataStore;
  for (const auto& item : items) {
    if (!item) continue;
    // The item enters the store before Use runs and one is taken out afterwards, so the two store
    // calls cancel out in number. Both carry the same place label.
    ConsumableItemsDataStore::Add(item.get(), 1, kRewardPlace);
    item->Use();
    ConsumableItemsDataStore::Remove(item.get(), 1, kRewardPlace);
  }
}

}  // namespace Core::Businesses
