#pragma once
// Pays an amount in a stream of small payments that speeds up: the pause between payments shrinks
// and the payment size grows along authored curves, so large costs take seconds, not thousands of
// frames.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/dotnet/Dictionary.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Currency/ICurrencyDataStore.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Currencies {

class CurrencySpender : public Engine::DataAsset, public Services::IService {
 public:
  struct MovePreset {
    uint64_t minCountToUsePreset = 0;
    float moveOneItemPauseReductionTime = 4.0f;
    Engine::AnimationCurve moveOneItemPauseReductionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float moveOneItemMaxPause = 0.1f;
    float moveOneItemMinPause = 0.01f;
    float moveItemPerTickReductionTime = 3.0f;
    Engine::AnimationCurve moveItemPerTickReductionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    uint64_t moveItemMaxPerTick = 3000;
  };

  enum class SpendEndStates : int {
    NoValueToSpend = 0,   // the first payment found no balance
    SpendValueEnd = 1,    // some was paid, then the balance ran out
    SpendedAllValue = 2,  // everything asked for was paid
  };

  using SpendItems = Engine::Dictionary<CurrencyType, uint64_t>;
  using CurrencyAddedCallback = std::function<void(CurrencyType, uint64_t)>;
  using SpendEndCallback = std::function<void(SpendEndStates)>;

  // Authored in ascending order of minCountToUsePreset.
  std::vector<MovePreset> moveResourcePresets;
  // The balance store; the registered CurrencyDataStore unless set.
  ICurrencyDataStore* currencyData = nullptr;

  void OnServiceCreated() override {}
  ICurrencyDataStore* CurrencyData();

  // Starts paying `spendItems` (not changed) on the shared runner; the first payment, and an end
  // report when nothing can be paid, happen inside this call. Stop the returned handle with the
  // runner's StopRoutine to end the spending without further reports.
  Engine::RoutineHandle Spend(const SpendItems& spendItems, CurrencyAddedCallback onCurrencyAdded,
                              SpendEndCallback onSpendEnd, float moveSpeedMultilplier = 1.0f);

  // The preset serving the largest amount `maxAmount`.
  const MovePreset& ChoosePreset(uint64_t maxAmount) const;
};

}  // namespace Infrastructure::Currencies
