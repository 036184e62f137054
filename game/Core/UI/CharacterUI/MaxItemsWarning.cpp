/*
 * Scales a warning text in and out, turns it to the camera while shown, and can hide it by timer.
 * The routines run on the shared CoroutineRunner, not on this object, so they check that it still
 * exists and are stopped by hand. An untimed show or a hide first cancels the timer and the
 * running scale tween, so the latest call wins.
 */
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"

using namespace Engine::Tweening;
using Core::Infrastructure::CoroutineRunner;
using Core::UI::Providers::NotEnoughMoneyWarningUIProvider;

void MaxItemsWarning::SetWarningText(const std::string& value) {
  text_ = value;
  if (warning) warning->SetText(value);
}

void MaxItemsWarning::ShowMaxItemsWarning() {
  StopHideTimer();
  shown_ = true;
  if (content) content->SetAlpha(1.0f);
  displayTween.Kill();
  if (warning) {
    warning->gameObject()->SetActive(true);
    displayTween = DOScale(*warning->transform(), 1.0f, showTime).SetEase(showCurve);
  }
  // One facing routine at a time.
  if (!updateRoutine.IsRunning()) updateRoutine = CoroutineRunner::StartRoutine(FaceCamera());
}

void MaxItemsWarning::ShowMaxItemsWarning(float seconds) {
  // A repeated timed call is ignored while the timer runs: 2 seconds asked for at 0 and again at 1
  // still hide at 2.
  if (waitToHide.IsRunning()) return;
  ShowMaxItemsWarning();
  // Started after the plain show, which would otherwise cancel it.
  waitToHide = CoroutineRunner::StartRoutine(HideAfter(seconds));
}

void MaxItemsWarning::HideMaxItemsWarning() {
  StopHideTimer();
  shown_ = false;
  displayTween.Kill();
  if (warning) {
    Engine::Ptr<Engine::GameObject> text(warning->gameObject());
    // The text is switched off only after it has shrunk; a show in the meantime kills this tween,
    // so the old ending cannot hide the new text.
    displayTween = DOScale(*warning->transform(), 0.0f, hideTime).SetEase(hideCurve).OnComplete([text] {
      if (text) text->SetActive(false);
    });
  }
  StopFacing();
}

Engine::Routine MaxItemsWarning::FaceCamera() {
  Engine::Ptr<MaxItemsWarning> self(this);
  while (self) {
    if (self->cameraTransform) self->transform()->SetRotation(self->cameraTransform->rotation());
    co_await Engine::WaitForEndOfFrame{};
  }
}

Engine::Routine MaxItemsWarning::HideAfter(float seconds) {
  Engine::Ptr<MaxItemsWarning> self(this);
  co_await Engine::WaitForSeconds{seconds};
  if (!self) co_return;
  // Cleared first: HideMaxItemsWarning stops a timer it finds running, which here would be this
  // very routine.
  self->waitToHide = {};
  self->HideMaxItemsWarning();
}

void MaxItemsWarning::StopFacing() {
  if (updateRoutine.IsRunning()) CoroutineRunner::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void MaxItemsWarning::StopHideTimer() {
  if (waitToHide.IsRunning()) CoroutineRunner::StopRoutine(waitToHide);
  waitToHide = {};
}

void MaxItemsWarning::Fade(float to) {
  if (!content) return;
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  fadeTween_.Kill();
  fadeTween_ = Engine::UI::DOFade(*group, to, kGiveWayTime).OnComplete([group, to] {
    if (group) group->SetAlpha(to);
  });
}

void MaxItemsWarning::OnEnable() {
  if (auto camera = Engine::Camera::main()) cameraTransform = Engine::Ptr<Engine::Transform>(camera->transform());
  // Keeps one subscription per event until OnDisable removes it.
  if (listening_) return;
  listening_ = true;
  NotEnoughMoneyWarningUIProvider::OnWarningShow.Add(this, &MaxItemsWarning::NotEnoughMoney_OnWarningShow);
  NotEnoughMoneyWarningUIProvider::OnWarningHide.Add(this, &MaxItemsWarning::NotEnoughMoney_OnWarningHide);
}

void MaxItemsWarning::OnDisable() {
  // The hide timer is left alone here, so a timed warning still gets its hide.
  StopFacing();
  if (!listening_) return;
  listening_ = false;
  NotEnoughMoneyWarningUIProvider::OnWarningShow.Remove(this, &MaxItemsWarning::NotEnoughMoney_OnWarningShow);
  NotEnoughMoneyWarningUIProvider::OnWarningHide.Remove(this, &MaxItemsWarning::NotEnoughMoney_OnWarningHide);
}

void MaxItemsWarning::OnDestroy() {
  StopHideTimer();
  StopFacing();
  displayTween.Kill();
  fadeTween_.Kill();
}
