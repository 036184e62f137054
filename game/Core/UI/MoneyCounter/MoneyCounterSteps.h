#pragma once
// The steps both money-label providers run after making their label: the scale-in, the fly-in
// when the multiplier is raised, the hide delay and the despawn. Each step acts only while the
// label it began with is still the provider's live one, so a label that an earlier hide took away
// is never touched again and the next burst makes a new one.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tween.h"

namespace Core::UI::MoneyCounterSteps {

template <class Provider, class Label>
bool IsLive(const Engine::Ptr<Provider>& provider, Engine::Ptr<Label> Provider::*slot, const Engine::Ptr<Label>& label) {
  return provider && label && ((*provider).*slot).get() == label.get();
}

// Hides the live label `delay` seconds of real time from now and then despawns it.
template <class Provider, class Label>
Engine::Tweening::Tween HideAfterDelay(Provider& provider, Engine::Ptr<Label> Provider::*slot, float delay) {
  Engine::Ptr<Provider> self(&provider);
  Engine::Ptr<Label> label = provider.*slot;
  return Engine::Tweening::DOVirtual::DelayedCall(
      delay,
      [self, slot, label] {
        if (!IsLive(self, slot, label)) return;
        label->Hide([self, slot, label] {
          if (IsLive(self, slot, label)) self->DespawnUI();
        });
      },
      true);
}

// Shows the live label; once it has scaled in, the hide delay starts, after the fly-in when the
// multiplier is raised.
template <class Provider, class Label>
void ShowLabel(Provider& provider, Engine::Ptr<Label> Provider::*slot, void (Label::*flyIn)(std::function<void()>)) {
  Engine::Ptr<Label> label = provider.*slot;
  if (!label) return;
  Engine::Ptr<Provider> self(&provider);
  auto scaledIn = [self, slot, label, flyIn] {
    if (!IsLive(self, slot, label)) return;
    if (!label->isShowStatModifier) {
      self->HideAfterDelay();
      return;
    }
    ((*label).*flyIn)([self, slot, label] {
      if (IsLive(self, slot, label)) self->HideAfterDelay();
    });
  };
  auto scaleIn = label->Show();
  if (scaleIn.IsActive())
    scaleIn.OnComplete(scaledIn);
  else
    scaledIn();
}

}  // namespace Core::UI::MoneyCounterSteps
