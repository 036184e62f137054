#include "game/Core/UI/MoneyCounter/MoneyCounterUI_Rv.h"

#include <utility>

#include "engine/dotnet/Format.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI {

void MoneyCounterUI_Rv::ManualAwake() {
  if (bonusValueText) defaultBonusTextPosition = bonusValueText->transform()->localPosition();
}

void MoneyCounterUI_Rv::Init(uint64_t value, uint64_t bonus, bool showStatModifier) {
  currencyValue = value;
  bonusCurrencyValue = bonus;
  // The bonus is rounded down from what the multiplier added, so the sum stays within the reward.
  animatedCurrencyValue = value + bonus;
  isShowStatModifier = showStatModifier;
}

Engine::Tweening::Tween MoneyCounterUI_Rv::Show() {
  RestartFollowing();
  if (currencyValueText) currencyValueText->SetText(::SimpleTypeExtentions::FormatToBigNumber(currencyValue));
  if (bonusValueText) {
    bonusValueText->SetText(Engine::Format(bonusTextFormat, ::SimpleTypeExtentions::FormatToBigNumber(bonusCurrencyValue)));
    bonusValueText->transform()->SetLocalScale(Engine::Vector3(isShowStatModifier ? 1.0f : 0.0f));
  }
  return ScaleIn();
}

void MoneyCounterUI_Rv::AnimateBonusText(std::function<void()> callback) {
  if (!bonusValueText || !currencyValueText) {
    if (callback) callback();
    return;
  }
  FlyInto(*bonusValueText, *currencyValueText, defaultBonusTextPosition,
          ::SimpleTypeExtentions::FormatToBigNumber(animatedCurrencyValue), std::move(callback));
}

void MoneyCounterUI_Rv::Hide(std::function<void()> callback) { ScaleOut(std::move(callback)); }

}  // namespace Core::UI
