#include "game/Infrastructure/Currency/CurrencySpender.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaConfig.h"

namespace Infrastructure::Currencies {

namespace {

using Core::Infrastructure::CoroutineRunner;
using Engine::Tweening::DOTween::To;

// Shared by the payments and the acceleration tweens, which outlive a stopped spending.
struct Spending {
  CurrencySpender::SpendItems remaining;
  CurrencySpender::MovePreset preset;
  float pause = 0.0f;
  uint64_t perTick = 1;
  float multiplier = 1.0f;
  bool anyPaid = false;
};

Engine::Routine Accelerate(std::shared_ptr<Spending> s) {
  const auto& p = s->preset;
  To([s] { return s->pause; }, [s](float v) { s->pause = v; }, p.moveOneItemMinPause,
     p.moveOneItemPauseReductionTime / s->multiplier)
      .SetEase(p.moveOneItemPauseReductionCurve);
  To([s] { return s->perTick; }, [s](uint64_t v) { s->perTick = v; }, p.moveItemMaxPerTick,
     p.moveItemPerTickReductionTime / s->multiplier)
      .SetEase(p.moveItemPerTickReductionCurve);
  co_return;
}

// `storeLife` is set when the store is an engine object, whose end the spending must notice.
Engine::Routine Pay(std::shared_ptr<Spending> s, ICurrencyDataStore* store, std::optional<Engine::Ptr<Engine::Object>> storeLife,
                    CurrencySpender::CurrencyAddedCallback onCurrencyAdded, CurrencySpender::SpendEndCallback onSpendEnd) {
  auto end = [&](CurrencySpender::SpendEndStates state) {
    if (onSpendEnd) onSpendEnd(state);
  };
  while (true) {
    if (s->remaining.Empty()) {
      end(CurrencySpender::SpendEndStates::SpendedAllValue);
      co_return;
    }
    if (!store || (storeLife && !*storeLife)) {
      Engine::Log::Warning("The currency store is gone; the spending stops.");
      co_return;
    }
    auto& [type, amount] = *s->remaining.begin();
    const uint64_t* balance = store->Data().Find(type);
    if (!balance || *balance == 0) {
      end(s->anyPaid ? CurrencySpender::SpendEndStates::SpendValueEnd : CurrencySpender::SpendEndStates::NoValueToSpend);
      co_return;
    }
    // A curve that dips below its start must not stall the stream with payments of 0.
    const uint64_t payment = std::min({amount, std::max<uint64_t>(s->perTick, 1), *balance});
    const CurrencyType paidType = type;
    store->Remove(paidType, payment, OrvantaConfig::CURRENCY_OUTCOME_SPEND_AREA);
    s->anyPaid = true;
    if (onCurrencyAdded) onCurrencyAdded(paidType, payment);
    if (uint64_t* left = s->remaining.Find(paidType)) {
      *left -= std::min(*left, payment);
      if (*left == 0) s->remaining.Remove(paidType);
    }
    co_await Engine::WaitForSeconds{s->pause};
  }
}

}  // namespace

ICurrencyDataStore* CurrencySpender::CurrencyData() {
  if (!currencyData) currencyData = Services::Service::Get<CurrencyDataStore>();
  return currencyData;
}

const CurrencySpender::MovePreset& CurrencySpender::ChoosePreset(uint64_t maxAmount) const {
  static const MovePreset kFallback;
  if (moveResourcePresets.empty()) {
    Engine::Log::Warning("The currency spender has no move presets; a default preset is used.");
    return kFallback;
  }
  const float m = static_cast<float>(maxAmount);
  for (size_t i = 0; i + 1 < moveResourcePresets.size(); ++i) {
    const float low = static_cast<float>(moveResourcePresets[i].minCountToUsePreset);
    const float high = static_cast<float>(moveResourcePresets[i + 1].minCountToUsePreset);
    if (low <= m && m <= high) return moveResourcePresets[i];
  }
  return moveResourcePresets.back();
}

Engine::RoutineHandle CurrencySpender::Spend(const SpendItems& spendItems, CurrencyAddedCallback onCurrencyAdded,
                                             SpendEndCallback onSpendEnd, float moveSpeedMultilplier) {
  auto s = std::make_shared<Spending>();
  s->remaining = spendItems;
  uint64_t largest = 0;
  for (const auto& [type, amount] : s->remaining) largest = std::max(largest, amount);
  s->preset = ChoosePreset(largest);
  s->perTick = 1;
  s->pause = s->preset.moveOneItemMaxPause;
  // A zero or negative multiplier would give endless or backward tweens.
  s->multiplier = moveSpeedMultilplier > 0.0f ? moveSpeedMultilplier : 1.0f;

  ICurrencyDataStore* store = CurrencyData();
  std::optional<Engine::Ptr<Engine::Object>> storeLife;
  if (auto* object = dynamic_cast<Engine::Object*>(store)) storeLife = Engine::Ptr<Engine::Object>(object);
  CoroutineRunner::StartRoutine(Accelerate(s));
  return CoroutineRunner::StartRoutine(Pay(s, store, storeLife, std::move(onCurrencyAdded), std::move(onSpendEnd)));
}

}  // namespace Infrastructure::Currencies
