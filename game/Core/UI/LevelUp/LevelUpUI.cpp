/*
 * Runs the banner through one cycle: Init writes the level, Show fades the content in and arms a
 * timer, and that timer calls the provider's static Hide, not this object's own. Show, Hide,
 * Interrupted and OnDestroy all begin by stopping the running fade and timer, so neither can act
 * on a later state. Hide and Interrupted both end with the content inactive, but only Hide raises
 * OnHided and runs a callback.
 */
#include "game/Core/UI/LevelUp/LevelUpUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/PlayerProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Infrastructure::Services::PlayerProvider;
using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* LevelUpUI::RectTransform() const {
  // A failed cast leaves the cache null, so the lookup is tried again on the next call.
  if (!myRectTransform) myRectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
  return myRectTransform;
}

void LevelUpUI::OnEnable() { UpdateCharacterIcon(); }

void LevelUpUI::OnDestroy() { StopTweens(); }

void LevelUpUI::UpdateCharacterIcon() {
  if (!characterIcon || !Service::Has<PlayerProvider>()) return;
  characterIcon->SetSprite(Service::Get<PlayerProvider>()->GetCharacterIcon());
}

void LevelUpUI::StopTweens() {
  // The fades are found by their target, the canvas group, so no handle is kept for them. A hide
  // fade killed here does not reach its finish step, which keeps a new Show from being switched
  // off by an old Hide.
  if (content) Tw::DOTween::Kill(content.get());
  if (displayTimer_.IsActive()) displayTimer_.Kill();
}

void LevelUpUI::Init(int level) {
  const std::string digits = std::to_string(level);
  if (levelNumberTextBg) levelNumberTextBg->SetText(digits);
  if (levelNumberText) levelNumberText->SetText(digits);
}

void LevelUpUI::Show() {
  StopTweens();
  if (content) {
    // Alpha drops to zero before the object is activated, so the banner cannot flash at full
    // opacity. The two input flags undo what the last Hide switched off.
    content->SetAlpha(0.0f);
    content->SetInteractable(true);
    content->SetBlocksRaycasts(true);
    content->gameObject()->SetActive(true);
    Engine::UI::DOFade(*content, 1.0f, kShowFadeTime);
  }
  Engine::Haptics::Medium();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Room_Build_Complete_1, nullptr);
  // Real time: a paused or slowed game still closes the banner on time.
  displayTimer_ = Tw::DOVirtual::DelayedCall(displayTime, [] { Providers::LevelUpsUIProvider::Hide(); }, true);
}

Engine::Completion LevelUpUI::Hide(std::function<void()> animationEndCallback) {
  StopTweens();
  Engine::Ptr<LevelUpUI> self(this);
  auto finish = [self, callback = std::move(animationEndCallback)] {
    if (self && self->content) self->content->gameObject()->SetActive(false);
    OnHided.Invoke();
    if (callback) callback();
  };
  // Without content there is no fade to wait for, so the finish step runs inside this call and the
  // answer is already complete.
  if (!content) {
    finish();
    return Engine::Completion::Done();
  }
  content->SetInteractable(false);
  content->SetBlocksRaycasts(false);
  return Engine::UI::DOFade(*content, 0.0f, kHideFadeTime).OnComplete(std::move(finish)).WaitForCompletion();
}

void LevelUpUI::Interrupted() {
  StopTweens();
  if (content) content->gameObject()->SetActive(false);
}

bool LevelUpUI::IsShown() const { return content && content->gameObject()->activeSelf(); }

}  // namespace Core::UI
