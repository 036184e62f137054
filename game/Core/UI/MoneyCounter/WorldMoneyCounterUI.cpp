#include "game/Core/UI/MoneyCounter/WorldMoneyCounterUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;

void WorldMoneyCounterUI::Start() {
  ownerRef = GetComponentInParent<::Core::Characters::ICanResourceCollect>(true);
  owner = ownerRef.get();
  if (!owner) return;
  owner->OnResourceCollectedEvent().Add(this, &WorldMoneyCounterUI::Owner_OnResourceCollected);
}

void WorldMoneyCounterUI::OnDestroy() {
  delayedShowTween.Kill();
  delayedHideTween.Kill();
  scaleTween.Kill();
  if (owner && ownerRef) owner->OnResourceCollectedEvent().Remove(this, &WorldMoneyCounterUI::Owner_OnResourceCollected);
  owner = nullptr;
}

void WorldMoneyCounterUI::Owner_OnResourceCollected(::Core::Characters::ICanResourceCollect*, ::Core::Income::ResourceItem* item,
                                                    ::Infrastructure::Currencies::CurrencyType, uint64_t value, std::string) {
  if (!item) return;
  const auto type = item->CurrencyType();
  if (std::find(includedCurrencyTypes.begin(), includedCurrencyTypes.end(), type) == includedCurrencyTypes.end()) return;
  currentValue += value;
  ShowAfterDelay();
}

void WorldMoneyCounterUI::ShowAfterDelay() {
  delayedShowTween.Kill();
  delayedShowTween = Tw::DOVirtual::DelayedCall(showDelay, [this] { Show(); }, true).SetLink(*this);
}

void WorldMoneyCounterUI::Show() {
  if (counter) counter->SetText(::SimpleTypeExtentions::FormatToBigNumber(currentValue));
  animateValue = currentValue;
  currentValue = 0;
  scaleTween.Kill();
  if (!content) return;
  content->SetLocalScale(startScale);
  content->gameObject()->SetActive(true);
  scaleTween = Tw::DOScale(*content, showScalePreset.scale, showScalePreset.duration)
                   .SetEase(showScalePreset.easing)
                   .SetLink(*this)
                   .OnComplete([this] { HideAfterDelay(); });
}

void WorldMoneyCounterUI::HideAfterDelay() {
  scaleTween.Kill();
  delayedHideTween.Kill();
  delayedHideTween = Tw::DOVirtual::DelayedCall(
                         hideDelay,
                         [this] {
                           if (!content) return;
                           scaleTween = Tw::DOScale(*content, hideScalePreset.scale, hideScalePreset.duration)
                                            .SetEase(hideScalePreset.easing)
                                            .SetLink(*this)
                                            .OnComplete([this] {
                                              if (content) content->gameObject()->SetActive(false);
                                              if (counter) counter->SetColor(Engine::Color::white());
                                            });
                         },
                         true)
                         .SetLink(*this);
}

}  // namespace Core::UI
