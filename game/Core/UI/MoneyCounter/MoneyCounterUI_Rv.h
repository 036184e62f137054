#pragma once
// The label over the player after a rewarded-video money reward: the reward before the rewarded
// multiplier, then the bonus flying into it and the full reward.
#include <cstdint>
#include <functional>
#include <string>

#include "game/Core/UI/MoneyCounter/MoneyCounterLabel.h"

namespace Core::UI {

class MoneyCounterUI_Rv : public MoneyCounterLabel {
 public:
  Engine::Ptr<Engine::UI::Text> currencyValueText;
  Engine::Ptr<Engine::UI::Text> bonusValueText;
  std::string bonusTextFormat = "+{0}";

  uint64_t currencyValue = 0;
  uint64_t bonusCurrencyValue = 0;
  uint64_t animatedCurrencyValue = 0;
  bool isShowStatModifier = false;
  Engine::Vector3 defaultBonusTextPosition{0.0f};

  // Records where the bonus text rests.
  void ManualAwake() override;
  void Init(uint64_t currencyValue, uint64_t bonusCurrencyValue, bool isShowStatModifier);
  // No interstitial comes before it; answers the scale-in.
  Engine::Tweening::Tween Show();
  void AnimateBonusText(std::function<void()> callback);
  void Hide(std::function<void()> callback);
};

}  // namespace Core::UI
