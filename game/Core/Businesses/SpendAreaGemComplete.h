#pragma once
// Offers to finish a spend area at once for gems when the player's money ran out part-way through
// paying it. The fuller the remaining price, the more gems; the numbers of the offer's analytics
// events are shared by every area of the game.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Businesses {

class SpendArea;
class SpendAreaData;

class SpendAreaGemComplete : public Engine::Behaviour {
 public:
  static inline const char* const kSaveKey = "SpendAreaGemComplete";

  struct SaveData {
    int showNumID = 1;
    int purchaseNumID = 1;
    ENGINE_JSON_FIELDS(SaveData, showNumID, purchaseNumID)
  };

  // The world anchor of the gem panel.
  Engine::Ptr<Engine::Transform> uiPosition;
  // The parent's area when unset.
  Engine::Ptr<SpendArea> spendArea;

  bool isSpendStart = false;
  bool isUIShowed = false;

  // The gem price of what remains of the area: its least for nothing left, its most for the whole
  // open cost, linear between and truncated. An open cost of 0 prices it at the least.
  static uint64_t GemPrice(const SpendAreaData& data, uint64_t remainValue);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SpendArea_OnValueSpendStart();
  void SpendArea_OnValueSpendEnd(::Infrastructure::Currencies::CurrencySpender::SpendEndStates state);
  void SpendArea_OnExitFromArea();
  void OnApply();
  void HidePanel();

  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<SpendArea> subscribed;
};

}  // namespace Core::Businesses
