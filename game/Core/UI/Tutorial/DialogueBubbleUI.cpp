#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"

#include "engine/camera/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Localization/Core/LocalizationSetData.h"

namespace Tw = Engine::Tweening;
using Runner = ::Core::Infrastructure::CoroutineRunner;

namespace {
// The bubble hangs this far above its target's origin.
constexpr float kRaise = 2.0f;
}  // namespace

void DialogueBubbleUI::Show(const ::Core::Localization::LocalizationSetData& data, Engine::Transform* targetPoint) {
  if (dialogueText) data.Setup(*dialogueText, "{0}");
  Show(data.Text, targetPoint);
}

void DialogueBubbleUI::Show(const std::string& text, Engine::Transform* targetPoint) {
  shownText = text;
  target = Engine::Ptr<Engine::Transform>(targetPoint);
  // What an earlier show left running settles first, without starting a hide of this one or
  // stopping its follower.
  restarting_ = true;
  hideTween.Kill(true);
  scaleTween.Kill(true);
  typingTween.Kill(true);
  restarting_ = false;
  // One follower per bubble: a routine left from an earlier show would keep moving it.
  StopFollowing();
  updateRoutine = Runner::StartRoutine(UpdateRoutine(Engine::Ptr<DialogueBubbleUI>(this), target));
  if (dialogueText) dialogueText->SetText("");
  gameObject()->SetActive(true);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetLocalScale(Engine::Vector3(1.0f));
  }
  // Typed out, the bubble asks to be hidden: through its provider when it is the provider's
  // bubble (which then destroys it and tells the steps), by itself otherwise.
  Engine::Ptr<DialogueBubbleUI> self(this);
  auto typed = [self] {
    if (!self || self->restarting_) return;
    auto* provider = ::Core::UI::Providers::TutorialUIProvider::Instance;
    if (provider && provider->spawnedDialogueBubbleUI.get() == self.get())
      ::Core::UI::Providers::TutorialUIProvider::DialogueBubbleUI_Hide();
    else
      self->Hide();
  };
  if (dialogueText)
    typingTween = Engine::UI::DOText(*dialogueText, text, typingTime, true).OnComplete(std::move(typed));
  else
    typingTween = Tw::DOVirtual::DelayedCall(typingTime, std::move(typed));
}

void DialogueBubbleUI::Hide(std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<DialogueBubbleUI> self(this);
  hideTween.Kill();
  hideTween = Tw::DOVirtual::DelayedCall(
      displayTime,
      [self, callback = std::move(onAnimationEndCallback)] {
        if (!self) return;
        auto end = [self, callback] {
          if (self && !self->restarting_) {
            self->StopFollowing();
            if (self->content) self->content->gameObject()->SetActive(false);
          }
          if (callback) callback();
        };
        if (!self->content) {
          end();
          return;
        }
        self->scaleTween = Tw::DOScale(*self->content, 0.0f, self->hideTime).SetEase(self->hideCurve).OnComplete(end);
      },
      true);
}

std::shared_ptr<const Engine::UI::FontAsset> DialogueBubbleUI::GetFont() const { return dialogueText ? dialogueText->font() : nullptr; }

std::shared_ptr<Engine::Rendering::Material> DialogueBubbleUI::GetTextMaterial() const {
  return dialogueText ? dialogueText->fontSharedMaterial() : nullptr;
}

void DialogueBubbleUI::StopFollowing() {
  if (updateRoutine.valid()) Runner::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void DialogueBubbleUI::OnDestroy() {
  StopFollowing();
  typingTween.Kill();
  hideTween.Kill();
  scaleTween.Kill();
}

// Runs on the shared host so it keeps following while the bubble's own object is switched off;
// it ends with its bubble.
Engine::Routine DialogueBubbleUI::UpdateRoutine(Engine::Ptr<DialogueBubbleUI> self, Engine::Ptr<Engine::Transform> targetPoint) {
  while (self) {
    auto camera = Engine::Camera::main();
    if (!self->content || !targetPoint || !camera) {
      co_await Engine::NextFrame{};
      continue;
    }
    const Engine::Vector3 raised = targetPoint->position() + Engine::Vector3(0.0f, kRaise, 0.0f);
    self->content->SetPosition(camera->WorldToScreenPoint(raised));
    co_await Engine::WaitForEndOfFrame{};
  }
}
