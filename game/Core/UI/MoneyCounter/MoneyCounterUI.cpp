#include "game/Core/UI/MoneyCounter/MoneyCounterUI.h"

#include <utility>

#include "engine/dotnet/Format.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI {

using ::Infrastructure::Services::AdsProvider;

void MoneyCounterUI::ManualAwake() {
  if (multiplierText) defaultMultiplierTextPosition = multiplierText->transform()->localPosition();
}

void MoneyCounterUI::Init(uint64_t currentValue, uint64_t withoutModifier, float statValue, bool showStatModifier) {
  animateValue = currentValue;
  valueWithoutModifier = withoutModifier;
  globalIncomeStatValue = statValue;
  isShowStatModifier = showStatModifier;
}

Engine::Tweening::Tween MoneyCounterUI::Show() {
  if (AdsProvider::IsInterstitialAvailable(kInterstitialPlace, 0)) AdsProvider::ShowInterstitial(kInterstitialPlace);
  RestartFollowing();
  if (counter) counter->SetText(::SimpleTypeExtentions::FormatToBigNumber(valueWithoutModifier));
  if (multiplierText) {
    multiplierText->SetText(Engine::Format(multiplierTextFormat, Engine::FormatArg(globalIncomeStatValue).ToString("F1")));
    multiplierText->transform()->SetLocalScale(Engine::Vector3(isShowStatModifier ? 1.0f : 0.0f));
  }
  return ScaleIn();
}

void MoneyCounterUI::AnimateMultiplier(std::function<void()> callback) {
  if (!multiplierText || !counter) {
    if (callback) callback();
    return;
  }
  FlyInto(*multiplierText, *counter, defaultMultiplierTextPosition, ::SimpleTypeExtentions::FormatToBigNumber(animateValue),
          std::move(callback));
}

void MoneyCounterUI::Hide(std::function<void()> callback) {
  Engine::Ptr<Engine::UI::Text> amount = counter;
  ScaleOut([amount, callback = std::move(callback)] {
    if (amount) amount->SetColor(Engine::Color::white());
    if (callback) callback();
  });
}

}  // namespace Core::UI
