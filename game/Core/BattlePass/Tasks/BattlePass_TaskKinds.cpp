/*
 * Connects each kind of task to the game event it counts. A Subscribe registers a handler that
 * filters the event and passes an amount to Count, and it returns a closure that removes exactly
 * that registration; the counter template stores the closure and runs it when counting ends.
 * Static events are taken by reference, while events owned by a service are reached through a
 * pointer that is tested before the removal. The helpers at the top draw the random targets that
 * Init asks for.
 */
#include "game/Core/BattlePass/Tasks/BattlePass_TaskKinds.h"

#include "engine/core/Random.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::BattlePass::Tasks {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

namespace detail {

int DrawTarget(const std::vector<int>& targets) {
  // The empty list is answered first, since there would be no index to draw. The size is passed as
  // the upper bound, so the index stays inside the list only as long as Range excludes that bound.
  if (targets.empty()) return 0;
  return targets[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(targets.size())))];
}

uint64_t DrawMoneyTarget(const std::vector<float>& multipliers) {
  if (multipliers.empty()) return 0;
  const float multiplier = multipliers[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(multipliers.size())))];
  // The default price stands in when GlobalData is not registered, so a target can still be drawn.
  uint64_t price = ::Infrastructure::Services::GlobalData::nextSpendAreaDefaultCost;
  if (auto* global = Service::Find<::Infrastructure::Services::GlobalData>()) price = global->saveData->nextSpendAreaCost.value().value;
  // The product is computed in float, which holds about seven significant digits, so targets from
  // large prices are approximate. With a multiplier of 1.5 and a price of 1001 the product is
  // 1501.5 and the target 1501. A negative product becomes 0, because converting it to an unsigned
  // type would be undefined.
  const float product = multiplier * static_cast<float>(price);
  return product > 0.0f ? static_cast<uint64_t>(product) : 0;
}

std::string MoneyText(uint64_t value) { return ::SimpleTypeExtentions::FormatToBigNumber(value); }

}  // namespace detail

namespace {

// Counts through a static event; the subscription ends with the returned call.
template <class Event, class Handler>
std::function<void()> Listen(Event& event, Handler handler, const Engine::Object* owner) {
  // The closure keeps a reference to the event, so this is meant for static events that outlive
  // the task. The handlers capture the task's address, which is why the closure has to run before
  // the task goes away.
  const Engine::SubscriptionId id = event.Add(std::move(handler), owner);
  return [&event, id] { event.Remove(id); };
}

// Counts a currency event of the store registered now; nothing when there is none.
template <class Handler>
std::function<void()> ListenToCurrency(bool added, Handler handler, const Engine::Object* owner) {
  auto* store = Service::Find<CurrencyDataStore>();
  // An empty function tells the task that it holds no subscription. It then counts nothing until a
  // later Init subscribes again.
  if (!store) return {};
  auto& event = added ? store->OnCurrencyValueAdded : store->OnCurrencyValueRemoved;
  const Engine::SubscriptionId id = event.Add(std::move(handler), owner);
  // The store may be gone before the task is, so the pointer is tested when the closure runs and
  // the removal is skipped in that case. The closure also remembers which of the two events was
  // used, as the id belongs to that one.
  Engine::Ptr<CurrencyDataStore> alive(store);
  return [alive, added, id] {
    if (alive) (added ? alive->OnCurrencyValueAdded : alive->OnCurrencyValueRemoved).Remove(id);
  };
}

}  // namespace

std::function<void()> BattlePass_BuildRoomTask::Subscribe() {
  return Listen(::Core::Room::OnBuildComplete_static, [this](::Core::Room*) { Count(1); }, this);
}

std::function<void()> BattlePass_CollectMoneyTask::Subscribe() {
  return ListenToCurrency(
      true,
      [this](CurrencyType type, uint64_t amount, const std::string&) {
        // The store reports each currency through the same event, so the others are filtered out
        // here. The amount is added, not the number of payments: two gains of 50 count as 100.
        if (type == CurrencyType::BlueMoney) Count(amount);
      },
      this);
}

std::function<void()> BattlePass_CompleteSpendAreaTask::Subscribe() {
  return Listen(::Core::Businesses::SpendArea::OnComplete_static, [this](::Core::Businesses::SpendArea*) { Count(1); }, this);
}

std::function<void()> BattlePass_FreeGemsTask::Subscribe() {
  // Counts purchases, whatever number of gems each one brings.
  return Listen(::Core::UI::Shop::Currency_ShopItemUI_Rv::OnPurchased_static, [this] { Count(1); }, this);
}

std::function<void()> BattlePass_PurchaseBusinessTask::Subscribe() {
  // This event belongs to a service instance rather than to a class, so the closure checks the
  // service before removing the handler, as with the currency store.
  auto* businesses = Service::Find<::Core::Businesses::BusinessesService>();
  if (!businesses) return {};
  const Engine::SubscriptionId id = businesses->OnBusinessPurchased.Add([this](auto*) { Count(1); }, this);
  Engine::Ptr<::Core::Businesses::BusinessesService> alive(businesses);
  return [alive, id] {
    if (alive) alive->OnBusinessPurchased.Remove(id);
  };
}

std::function<void()> BattlePass_RvMoneyBoostTask::Subscribe() {
  return Listen(::RvMoneyBoost::OnRewardReceived, [this](::RvMoneyBoost*) { Count(1); }, this);
}

std::function<void()> BattlePass_RvSpeedBoostTask::Subscribe() {
  // The integer the event carries is ignored: each addition of time counts once, however long it
  // is.
  return Listen(::Core::Monowheel::MonowheelService::OnTimeAdded_static, [this](int) { Count(1); }, this);
}

std::function<void()> BattlePass_SelectAssistantTask::Subscribe() {
  return Listen(
      ::Core::Spawners::AssistantSpawner::OnAssistantSelected_static,
      [this](::Core::Spawners::AssistantType type) {
        // None as the requirement accepts any assistant; otherwise only the exact type counts.
        if (requireAssistantType == ::Core::Spawners::AssistantType::None || type == requireAssistantType) Count(1);
      },
      this);
}

std::function<void()> BattlePass_SelectStuffVisualTask::Subscribe() {
  return Listen(
      ::Core::UI::Providers::StuffVisualSelectionUIProvider::OnStuffUpgradeApplied,
      [this](::StyleType style) {
        // Same rule as for assistants: None accepts any style.
        if (requireStyle == ::StyleType::None || style == requireStyle) Count(1);
      },
      this);
}

std::function<void()> BattlePass_ServeClientsTask::Subscribe() {
  return Listen(::Core::Characters::Actors::Actor::OnDespawn_static, [this](auto*) { Count(1); }, this);
}

std::function<void()> BattlePass_ServeVIPClientsTask::Subscribe() {
  // Counts at activation, unlike the ordinary clients, who count when they despawn.
  return Listen(::Core::Characters::Actors::VIPActorWrapper::OnActivated_static, [this](auto*) { Count(1); }, this);
}

std::function<void()> BattlePass_SpendGemsTask::Subscribe() {
  return ListenToCurrency(
      false,
      [this](CurrencyType type, uint64_t amount, const std::string&) {
        if (type == CurrencyType::Gem) Count(amount);
      },
      this);
}

std::function<void()> BattlePass_SpendMoneyTask::Subscribe() {
  return ListenToCurrency(
      false,
      [this](CurrencyType type, uint64_t amount, const std::string&) {
        if (type == CurrencyType::BlueMoney) Count(amount);
      },
      this);
}

std::function<void()> BattlePass_UpgradeStuffTask::Subscribe() {
  return Listen(
      ::Core::UI::Providers::StuffVisualSelectionUIProvider::OnStuffUpgradeStart,
      [this](const std::vector<::Core::StuffSettings>&, int level) {
        // The required level is a minimum: with 2, a start at level 2 or 3 counts and one at level
        // 1 does not. The list of settings is ignored, so one event counts once however many
        // entries it carries.
        if (level >= requireLevel) Count(1);
      },
      this);
}

}  // namespace Core::BattlePass::Tasks
