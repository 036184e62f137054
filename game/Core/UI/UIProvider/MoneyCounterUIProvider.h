#pragma once
// The label that tells the player what a burst of pickups brought in: the pickups are summed and
// one label shows a second after the last of them, over the player. Subscribes for the whole run at
// its manual start.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class MoneyCounterUI;
}
namespace Core::Characters {
class ICanResourceCollect;
class IGlobalIncomeMultiplierStatValue;
namespace Player {
class Hero;
}
}  // namespace Core::Characters
namespace Core::Income {
class ResourceItem;
}
namespace Infrastructure::Services {
class GameFactory;
}

namespace Core::UI::Providers {

class MoneyCounterUIProvider : public Engine::DataAsset,
                               public ::Infrastructure::IManualAwakeOwner,
                               public ::Infrastructure::IManualStartOwner {
 public:
  static inline MoneyCounterUIProvider* Instance = nullptr;

  std::vector<::Infrastructure::Currencies::CurrencyType> includedCurrencyTypes;
  float showDelay = 1.0f;
  float hideDelay = 1.5f;
  Engine::Template moneyCounterUIPrefab;
  int generalOrder = 0;

  Engine::Ptr<::Core::UI::MoneyCounterUI> spawnedMoneyCounterUI;
  ::Infrastructure::Services::GameFactory* gameFactory = nullptr;
  Engine::Ptr<::Core::Characters::Player::Hero> owner;
  ::Core::Characters::IGlobalIncomeMultiplierStatValue* globalIncomeMultiplierStatValue = nullptr;
  // The burst's running total, multiplier included.
  uint64_t currentValue = 0;
  Engine::Tweening::Tween delayedShowTween;
  Engine::Tweening::Tween delayedHideTween;

  ~MoneyCounterUIProvider() override;
  void ManualAwake() override { Instance = this; }
  void ManualStart() override;

  void CreateUI();
  void DespawnUI();
  void ShowAfterDelay();
  void HideAfterDelay();
  // Fills the live label with the burst's total.
  void Init();
  void Show();

  // The total before the multiplier, in single precision.
  static uint64_t ValueWithoutModifier(uint64_t total, float multiplier);

 private:
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void Owner_OnResourceCollected(::Core::Characters::ICanResourceCollect* collector, ::Core::Income::ResourceItem* item,
                                 ::Infrastructure::Currencies::CurrencyType type, uint64_t value, std::string place);
  float Multiplier() const;
  bool IsMultiplierRaised() const;
};

}  // namespace Core::UI::Providers
