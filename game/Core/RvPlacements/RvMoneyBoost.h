#pragma once
// A pick-up that pays a lump of main money, raised by the player's rewarded-income multiplier,
// once the player has earned it in the money-boost offer window. Its texts follow the multiplier
// while it is out. An answer that comes after the pick-up's life has ended still pays what that
// life offered, once, and leaves the object (which may be out again by then) alone.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/RvPlacements/RvPlacement.h"

namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}
namespace Core::StatsSystem::Stats {
class StatBase;
}

class RvMoneyBoost : public RvPlacement {
 public:
  static constexpr const char* kRewardSource = "rew_money_boost";
  static constexpr float kPanelTime = 0.5f;

  static inline Engine::Event<RvMoneyBoost*> OnRewardReceived;

  uint64_t moneyAmount = 0;
  Engine::Ptr<Engine::UI::Text> moneyAmountText;
  Engine::Ptr<Engine::UI::Text> bonusMoneyAmountText;
  Engine::Ptr<Engine::Transform> bonusMoneyAmountPanel;
  std::string bonusMoneyTextFormat = "+{0}";
  float delayToPickupVfx = 0.3f;
  uint64_t bonusMoneyAmount = 0;
  uint64_t totalMoneyAmount = 0;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;

  void Init(float value) override;
  void Despawn() override;
  void Unsubscribe() override;
  void Interact() override;

  void CalculateMoneyAmount();
  void UpdateMoneyAmountText();
  // The window's answer for the pick-up's present life.
  void InteractCallback(bool success);
  void RVIncomeMultiplierStat_OnStatUpdate(::Core::StatsSystem::Stats::StatBase* stat);

 private:
  struct Life {
    uint64_t total = 0;
    bool paid = false;
  };
  static void Answer(Engine::Ptr<RvMoneyBoost> self, const std::shared_ptr<Life>& life, int lifeNumber, bool success);
  void SubscribeStat();
  void UnsubscribeStat();

  std::shared_ptr<Life> life;
  ::Core::StatsSystem::Stats::StatBase* subscribedStat = nullptr;
  Engine::Tweening::Tween panelTween;
  Engine::Tweening::Tween pickupVfxCall;
};
