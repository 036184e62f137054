/*
 * Turns the value given to Init into a base amount, a bonus and a total, and recalculates them
 * whenever the multiplier stat updates. Each Init also creates a shared Life record with the total
 * on offer and whether it was paid. Interact hands that record and the life's number to the
 * window's callback, and Answer uses them to tell a live pick-up from one that has ended or been
 * reused. Both paths pay and raise OnRewardReceived, but only the live one despawns the object.
 */
#include "game/Core/RvPlacements/RvMoneyBoost.h"

#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

using namespace Engine::Tweening;
using ::Infrastructure::Services::Service;

namespace {
void PayMoney(uint64_t amount) {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  if (Service::Has<CurrencyDataStore>())
    Service::Get<CurrencyDataStore>()->Add(::Infrastructure::Currencies::CurrencyType::BlueMoney, amount,
                                           RvMoneyBoost::kRewardSource);
}
}  // namespace

void RvMoneyBoost::Init(float value) {
  using ::Infrastructure::Services::GameFactory;
  if (!playerRVBoostStat && Service::Has<GameFactory>())
    if (auto player = Service::Get<GameFactory>()->Player()) player->TryGetStats(playerRVBoostStat);
  if (bonusMoneyAmountPanel) bonusMoneyAmountPanel->SetLocalScale(Engine::Vector3(0.0f));
  RvPlacement::Init(value);
  // Drops the fraction, so 99.9 becomes 99. Zero and negative values give 0, since converting a
  // negative float to an unsigned type is undefined.
  moneyAmount = value <= 0.0f ? 0 : static_cast<uint64_t>(value);
  // A new record for each life: a window still open from an earlier one keeps its own total and
  // paid flag.
  life = std::make_shared<Life>();
  CalculateMoneyAmount();
  UpdateMoneyAmountText();
  SubscribeStat();
}

void RvMoneyBoost::CalculateMoneyAmount() {
  const float multiplier = playerRVBoostStat ? playerRVBoostStat->RVIncomeMultiplier() : 1.0f;
  bonusMoneyAmount = ::Core::UI::Providers::RvMoneyBoostUIProvider::CalculateMoneyAmount(moneyAmount, multiplier);
  totalMoneyAmount = moneyAmount + bonusMoneyAmount;
  // Written only while the pick-up is out, so the record keeps the last total that was offered.
  if (life && IsOut()) life->total = totalMoneyAmount;
}

void RvMoneyBoost::UpdateMoneyAmountText() {
  if (moneyAmountText) moneyAmountText->SetText(SimpleTypeExtentions::FormatToBigNumber(moneyAmount));
  // With no bonus the old text stays, as the panel below shrinks to zero anyway.
  if (bonusMoneyAmount != 0 && bonusMoneyAmountText)
    bonusMoneyAmountText->SetText(Engine::Format(bonusMoneyTextFormat, SimpleTypeExtentions::FormatToBigNumber(bonusMoneyAmount)));
  if (!bonusMoneyAmountPanel) return;
  panelTween.Kill();
  panelTween = DOScale(*bonusMoneyAmountPanel, bonusMoneyAmount != 0 ? 1.0f : 0.0f, kPanelTime).SetEase(Ease::InBack);
}

void RvMoneyBoost::RVIncomeMultiplierStat_OnStatUpdate(::Core::StatsSystem::Stats::StatBase* /*stat*/) {
  CalculateMoneyAmount();
  UpdateMoneyAmountText();
}

void RvMoneyBoost::SubscribeStat() {
  // Init can run again on the same object, and this keeps the handler from being added twice.
  UnsubscribeStat();
  if (!playerRVBoostStat) return;
  subscribedStat = playerRVBoostStat->RVIncomeMultiplierStat();
  if (subscribedStat) subscribedStat->OnStatUpdate.Add(this, &RvMoneyBoost::RVIncomeMultiplierStat_OnStatUpdate);
}

void RvMoneyBoost::UnsubscribeStat() {
  if (subscribedStat) subscribedStat->OnStatUpdate.Remove(this, &RvMoneyBoost::RVIncomeMultiplierStat_OnStatUpdate);
  subscribedStat = nullptr;
}

// The life ends here, and with it what it follows of the multiplier.
void RvMoneyBoost::Despawn() {
  if (IsOut()) UnsubscribeStat();
  RvPlacement::Despawn();
}

void RvMoneyBoost::Unsubscribe() {
  RvPlacement::Unsubscribe();
  UnsubscribeStat();
}

void RvMoneyBoost::Interact() {
  Engine::Ptr<RvMoneyBoost> self(this);
  // Taken when the window opens, because by the time of the answer the members may describe
  // another life.
  auto offered = life;
  const int number = LifeNumber();
  ::Core::UI::Providers::RvMoneyBoostUIProvider::Init(moneyAmount, [self, offered, number](bool success) {
    Answer(self, offered, number, success);
  });
  ::Core::UI::Providers::RvMoneyBoostUIProvider::Show();
}

void RvMoneyBoost::InteractCallback(bool success) { Answer(Engine::Ptr<RvMoneyBoost>(this), life, LifeNumber(), success); }

void RvMoneyBoost::Answer(Engine::Ptr<RvMoneyBoost> self, const std::shared_ptr<Life>& life, int lifeNumber, bool success) {
  // A failed answer leaves the record unpaid, so a later success for the same life can still pay.
  if (!success || !life || life->paid) return;
  // Set before any money is added or listener called, so a repeated answer finds the life already
  // paid.
  life->paid = true;
  // If the window opened in life 3 and the object is now in life 4, the total of life 3 is paid
  // and life 4 stays out.
  if (!self || !self->IsCurrentLife(lifeNumber)) {
    // The pick-up has gone (or is out again as another one): pay what was offered, touch nothing.
    PayMoney(life->total);
    // The object may no longer exist here, so listeners cannot count on a live pick-up.
    OnRewardReceived.Invoke(self.get());
    return;
  }
  // From here on a stat update can no longer change the total about to be paid.
  self->UnsubscribeStat();
  PayMoney(self->totalMoneyAmount);
  RvMoneyBoost* boost = self.get();
  // The link ties the delayed call to the object's lifetime, which matters because the lambda
  // holds a plain pointer.
  self->pickupVfxCall = DOVirtual::DelayedCall(self->delayToPickupVfx, [boost] { boost->PlayPickupVfx(); }).SetLink(*boost);
  self->Despawn();
  OnRewardReceived.Invoke(boost);
}
