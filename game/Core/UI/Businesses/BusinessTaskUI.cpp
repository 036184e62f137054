#include "game/Core/UI/Businesses/BusinessTaskUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Core::Infrastructure::CoroutineRunner;

namespace {
Engine::Ptr<Engine::UI::RectTransform> RectOf(const Engine::Component* component) {
  if (!component) return {};
  return Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(component->transform()));
}
}  // namespace

BusinessTaskUI::~BusinessTaskUI() {
  if (showtaskButton) showtaskButton->onClick.RemoveListener(this, &BusinessTaskUI::ShowtaskButton_OnClick);
}

void BusinessTaskUI::OnDestroy() {
  // The tweens are linked to the panel and stop with it.
  StopRoutines();
}

Engine::UI::RectTransform* BusinessTaskUI::ContentRectTransform() const {
  if (contentRectTransform) return contentRectTransform.get();
  if (canvasGroup) return dynamic_cast<Engine::UI::RectTransform*>(canvasGroup->transform());
  return RectTransform();
}

Engine::Transform* BusinessTaskUI::Target() const {
  return businessTaskUITargetShower ? businessTaskUITargetShower->curBusinessTaskTarget.get() : nullptr;
}

void BusinessTaskUI::ManualAwake() {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  if (!businessTaskUITargetShower) businessTaskUITargetShower = GetComponent<BusinessTaskUITargetShower>();
  if (!businessTaskUITargetShower) businessTaskUITargetShower = gameObject()->AddComponent<BusinessTaskUITargetShower>();
  myRectTransform = RectOf(this);
  contentRectTransform = RectOf(canvasGroup.get());
  businessRectTransform = RectOf(businessCanvasGroup.get());
  bgRectTransform = RectOf(bgCanvasGroup.get());
  completeCheckMarkRectTransform = RectOf(completeCheckMark.get());
  if (completeBG) completeBG->SetAlpha(0.0f);
  if (businessRectTransform) starBusinessCanvasGroupAnchoredPos = Engine::Vector3(businessRectTransform->anchoredPosition(), 0.0f);
  if (bgRectTransform) starBGCanvasGroupLocalScale = bgRectTransform->localScale();
  if (!awake_ && showtaskButton) showtaskButton->onClick.AddListener(this, &BusinessTaskUI::ShowtaskButton_OnClick);
  awake_ = true;
  if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  isShowed = false;
  businessTaskUITargetShower->Init();
}

void BusinessTaskUI::StopRoutines() {
  CoroutineRunner::StopRoutine(showRoutine_);
  CoroutineRunner::StopRoutine(hideRoutine_);
}

Engine::RoutineHandle BusinessTaskUI::Show(::Core::TaskSystem::BusinessTaskData* data) {
  CoroutineRunner::StopRoutine(showRoutine_);
  showRoutine_ = CoroutineRunner::StartRoutine(ShowRoutine(Engine::Ptr<::Core::TaskSystem::BusinessTaskData>(data)));
  return showRoutine_;
}

Engine::RoutineHandle BusinessTaskUI::Hide() {
  CoroutineRunner::StopRoutine(hideRoutine_);
  hideRoutine_ = CoroutineRunner::StartRoutine(HideRoutine());
  return hideRoutine_;
}

Engine::Routine BusinessTaskUI::ShowRoutine(Engine::Ptr<::Core::TaskSystem::BusinessTaskData> data) {
  Engine::Ptr<BusinessTaskUI> self(this);
  if (isShowed) {
    auto hiding = Hide();
    co_await hiding;
    if (!self) co_return;
  }
  if (onScreenUIPart) onScreenUIPart->Show(0.3f);
  if (canvasGroup) canvasGroup->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  if (businessImage && data) businessImage->SetSprite(data->businessIcon);

  if (businessRectTransform) {
    businessRectTransform->SetLocalScale(Engine::Vector3(1.2f));
    const Engine::Vector2 at = businessRectTransform->anchoredPosition();
    businessRectTransform->SetAnchoredPosition(Engine::Vector2(0.0f, at.y - 100.0f));
  }
  if (businessCanvasGroup) businessCanvasGroup->SetAlpha(0.0f);
  if (bgRectTransform) bgRectTransform->SetLocalScale(Engine::Vector3(0.0f, 1.0f, 1.0f));

  std::string text;
  if (taskText) {
    if (data) {
      // The language's font and material come with the text; the typing below writes the words.
      data->GetText(taskText->font(), taskText->fontSharedMaterial()).Setup(*taskText, "{0}");
      text = taskText->text();
    }
    taskText->SetText("");
  }

  if (businessRectTransform)
    Engine::UI::DOAnchorPosY(*businessRectTransform, starBusinessCanvasGroupAnchoredPos.y, 0.3f).SetLink(*this);
  if (businessCanvasGroup) Engine::UI::DOFade(*businessCanvasGroup, 1.0f, 0.3f).SetLink(*this);
  co_await Engine::WaitForSeconds{0.3f};
  if (!self) co_return;

  if (businessRectTransform) Tw::DOScale(*businessRectTransform, 1.0f, 0.5f).SetEase(Tw::Ease::OutBounce).SetLink(*this);
  co_await Engine::WaitForSeconds{0.3f};
  if (!self) co_return;

  if (businessRectTransform)
    Engine::UI::DOAnchorPos(*businessRectTransform,
                            Engine::Vector2(starBusinessCanvasGroupAnchoredPos.x, starBusinessCanvasGroupAnchoredPos.y), 0.5f)
        .SetLink(*this);
  if (bgRectTransform) Tw::DOScale(*bgRectTransform, 1.0f, 0.5f).SetLink(*this);
  co_await Engine::WaitForSeconds{0.5f};
  if (!self) co_return;

  if (taskText) Engine::UI::DOText(*taskText, text, 0.7f, true).SetLink(*this);
  isShowed = true;
}

Engine::Routine BusinessTaskUI::HideRoutine() {
  Engine::Ptr<BusinessTaskUI> self(this);
  if (completeBG) Engine::UI::DOFade(*completeBG, 1.0f, 0.5f).SetLink(*this);
  if (completeCheckMarkRectTransform) {
    completeCheckMarkRectTransform->SetLocalScale(Engine::Vector3(5.0f));
    Tw::DOScale(*completeCheckMarkRectTransform, 1.0f, 0.5f).SetEase(Tw::Ease::OutBounce).SetLink(*this);
  }
  co_await Engine::WaitForSeconds{0.7f};
  if (!self) co_return;

  if (completeBG) Engine::UI::DOFade(*completeBG, 0.0f, 0.5f).SetLink(*this);
  if (businessRectTransform) Engine::UI::DOAnchorPosX(*businessRectTransform, 0.0f, 0.5f).SetLink(*this);
  if (bgRectTransform) Tw::DOScale(*bgRectTransform, Engine::Vector3(0.0f), 0.5f).SetLink(*this);
  co_await Engine::WaitForSeconds{0.5f};
  if (!self) co_return;

  if (onScreenUIPart) onScreenUIPart->Hide(1.0f);
  if (businessRectTransform) {
    Tw::DOScale(*businessRectTransform, 0.0f, 0.5f).SetEase(Tw::Ease::InBack).SetLink(*this);
    Tw::DORotate(*businessRectTransform, Engine::Vector3(0.0f, 0.0f, 720.0f), 0.5f, Tw::RotateMode::WorldAxisAdd).SetLink(*this);
  }
  co_await Engine::WaitForSeconds{0.5f};
  if (!self) co_return;
  HideImmediately();
}

void BusinessTaskUI::HideImmediately() {
  if (businessRectTransform) businessRectTransform->SetLocalRotation(Engine::Quat::identity);
  if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  isShowed = false;
  if (completeBG) completeBG->SetAlpha(0.0f);
}

void BusinessTaskUI::SetTarget(Engine::Transform* target) {
  if (businessTaskUITargetShower) businessTaskUITargetShower->SetTarget(target);
}

void BusinessTaskUI::ShowtaskButton_OnClick() {
  ::Audio::AudioExtensions::Play(sfx);
  ::Core::UI::Providers::BusinessTaskUIProvider::InvokeOnBusinessTaskUIShowButtonClicked();
  if (businessTaskUITargetShower) businessTaskUITargetShower->ShowPath();
  Engine::Haptics::Light();
}

}  // namespace Core::UI
