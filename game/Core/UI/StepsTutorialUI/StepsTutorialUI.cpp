/*
 * Builds the tutorial's cards and information line from curData on showing, then fades the content
 * in, and fades it out and destroys them on hiding. Show, Hide and Interrupted share the one
 * CanvasGroup, so each kills its running fade before setting new state. A close click travels from
 * the information line through HideOwner to the provider, not straight to Hide.
 */
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;

Engine::UI::RectTransform* StepsTutorialUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void StepsTutorialUI::OnDestroy() {
  if (content) Tw::DOTween::Kill(content.get());
}

Engine::Completion StepsTutorialUI::Show() {
  Build();
  if (!content) return Engine::Completion::Done();
  // A fade still running from an earlier show or hide must not finish over this one.
  Tw::DOTween::Kill(content.get());
  content->gameObject()->SetActive(true);
  // Raycasts are blocked from the start of the fade, while the buttons become interactable only at
  // its end.
  content->SetBlocksRaycasts(true);
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  return Engine::UI::DOFade(*content, 1.0f, kFadeTime)
      .OnComplete([group] {
        if (group) group->SetInteractable(true);
      })
      .WaitForCompletion();
}

// Without content there is nothing to fade, so the cleanup and the callback run before this
// returns.
Engine::Completion StepsTutorialUI::Hide(std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<StepsTutorialUI> self(this);
  auto finish = [self, callback = std::move(onAnimationEndCallback)] {
    if (self) {
      if (self->content) self->content->SetBlocksRaycasts(false);
      self->Clear();
      if (self->content) self->content->gameObject()->SetActive(false);
    }
    if (callback) callback();
  };
  if (!content) {
    finish();
    return Engine::Completion::Done();
  }
  Tw::DOTween::Kill(content.get());
  // Buttons stop reacting at once, but raycasts stay blocked until the fade ends, so clicks do not
  // reach what lies behind.
  content->SetInteractable(false);
  return Engine::UI::DOFade(*content, 0.0f, kFadeTime).OnComplete(std::move(finish)).WaitForCompletion();
}

// Leaves the spawned cards in place; the next Show clears and rebuilds them.
void StepsTutorialUI::Interrupted() {
  if (!content) return;
  Tw::DOTween::Kill(content.get());
  content->SetAlpha(0.0f);
  content->SetBlocksRaycasts(false);
  content->SetInteractable(false);
}

void StepsTutorialUI::HideOwner() { Providers::StepsTutorialUIProvider::Hide(); }

void StepsTutorialUI::Build() {
  Clear();
  for (const Engine::Template& card : curData.cards) {
    auto spawned = Engine::Instantiate<StepsTutorialCard>(card, cardParrent.get());
    if (!spawned) continue;
    spawnedCards.push_back(spawned);
    spawned->Init(this);
  }
  if (!curData.downInfo) return;
  spawnedDownInfo = Engine::Instantiate<StepsTutorialDownInfo>(curData.downInfo, downInfoParrent.get());
  if (spawnedDownInfo) spawnedDownInfo->Init(this);
}

// Also runs ahead of every Build, so showing twice in a row does not double the cards.
void StepsTutorialUI::Clear() {
  for (auto& card : spawnedCards)
    if (card) Engine::Object::Destroy(card->gameObject());
  spawnedCards.clear();
  if (spawnedDownInfo) Engine::Object::Destroy(spawnedDownInfo->gameObject());
  spawnedDownInfo = {};
}

}  // namespace Core::UI
