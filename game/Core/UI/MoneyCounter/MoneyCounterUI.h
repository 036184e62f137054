#pragma once
// The label over the player after a burst of pickups: the total before the income multiplier,
// then the multiplier flying into it and the full total in green.
#include <cstdint>
#include <functional>
#include <string>

#include "game/Core/UI/MoneyCounter/MoneyCounterLabel.h"

namespace Core::UI {

class MoneyCounterUI : public MoneyCounterLabel {
 public:
  static constexpr const char* kInterstitialPlace = "int_money_collected";

  Engine::Ptr<Engine::UI::Text> counter;
  Engine::Ptr<Engine::UI::Text> multiplierText;
  std::string multiplierTextFormat = "x{0}";

  Engine::Vector3 defaultMultiplierTextPosition{0.0f};
  uint64_t animateValue = 0;
  uint64_t valueWithoutModifier = 0;
  float globalIncomeStatValue = 1.0f;
  bool isShowStatModifier = false;

  // Records where the multiplier text rests.
  void ManualAwake() override;
  void Init(uint64_t currentValue, uint64_t valueWithoutModifier, float globalIncomeStatValue, bool isShowStatModifier);
  // Answers the scale-in, so the caller can act when it completes.
  Engine::Tweening::Tween Show();
  void AnimateMultiplier(std::function<void()> callback);
  void Hide(std::function<void()> callback);
};

}  // namespace Core::UI
