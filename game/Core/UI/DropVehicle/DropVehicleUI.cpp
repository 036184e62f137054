/*
 * Animates the button between its place and a hidden spot below, and keeps its parent over a world
 * point. Three flags hold the state: the process flags cover a running transition, and isShowed
 * changes when that transition ends. The move tween's completion settles them, while the fade only
 * changes the look. ManualAwake must run first to attach the click handler and set the hidden
 * pose.
 */
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Infrastructure::Services::CameraController;
using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* DropVehicleUI::RectTransform() const {
  // Looked up on first use and kept; the field is mutable so that this const getter can fill it.
  if (!myRectTransform) myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return myRectTransform.get();
}

void DropVehicleUI::ManualAwake() {
  if (dropButton && !listening) dropButton->onClick.AddListener(this, &DropVehicleUI::DropButton_OnClick);
  listening = true;
  HideImmediately();
  if (Service::Has<CameraController>()) cameraController = Engine::Ptr<CameraController>(Service::Get<CameraController>());
}

void DropVehicleUI::OnDestroy() {
  KillTweens();
  if (listening && dropButton) dropButton->onClick.RemoveListener(this, &DropVehicleUI::DropButton_OnClick);
}

// The move tween carries the callback that settles the state, so whoever calls this must set the
// flags itself, as HideImmediately does, or start a new move, as Show and Hide do.
void DropVehicleUI::KillTweens() {
  fadeTween.Kill(false);
  moveTween.Kill(false);
}

void DropVehicleUI::HideImmediately() {
  if (content) content->gameObject()->SetActive(false);
  KillTweens();
  isShowed = isShowProcess = isHideProcess = false;
  // Show animates only towards 0, so the start of the rise has to be set here.
  if (dropButton) dropButton->transform()->SetLocalPosition(Engine::Vector3(0.0f, kHiddenY, 0.0f));
  if (buttonParrentCanvasGroup) {
    buttonParrentCanvasGroup->SetBlocksRaycasts(false);
    buttonParrentCanvasGroup->SetInteractable(false);
  }
}

void DropVehicleUI::Show() {
  if (isShowed || isShowProcess) return;
  isShowProcess = true;
  if (content) content->gameObject()->SetActive(true);
  KillTweens();
  Engine::Ptr<DropVehicleUI> self(this);
  if (buttonParrentCanvasGroup) {
    fadeTween = Engine::UI::DOFade(*buttonParrentCanvasGroup, 1.0f, kAnimationTime);
    // Raycasts are caught from the start of the rise, but the group becomes interactable only in
    // the completion, so an early tap does not press the moving button.
    buttonParrentCanvasGroup->SetBlocksRaycasts(true);
  }
  auto shown = [self] {
    // The component may be destroyed before the tween ends, so the pointer is checked when the
    // callback runs.
    if (!self) return;
    self->isShowed = true;
    self->isShowProcess = false;
    if (self->buttonParrentCanvasGroup) self->buttonParrentCanvasGroup->SetInteractable(true);
  };
  // Without a button there is no move to wait for, so the state is settled at once.
  if (!dropButton) {
    shown();
    return;
  }
  // Rises from -100 to 0 in 0.5 s; OutBack carries it slightly past 0 before it settles.
  moveTween = Tw::DOLocalMoveY(*dropButton->transform(), 0.0f, kAnimationTime).SetEase(Tw::Ease::OutBack).OnComplete(shown);
}

void DropVehicleUI::Hide() {
  if (!isShowed || isHideProcess) return;
  isHideProcess = true;
  KillTweens();
  Engine::Ptr<DropVehicleUI> self(this);
  if (buttonParrentCanvasGroup) {
    fadeTween = Engine::UI::DOFade(*buttonParrentCanvasGroup, 0.0f, kAnimationTime);
    // Mirrors Show: presses stop at once, while raycasts stay blocked until the button has sunk.
    buttonParrentCanvasGroup->SetInteractable(false);
  }
  auto hidden = [self] {
    if (!self) return;
    if (self->content) self->content->gameObject()->SetActive(false);
    self->isShowed = false;
    self->isHideProcess = false;
    if (self->buttonParrentCanvasGroup) self->buttonParrentCanvasGroup->SetBlocksRaycasts(false);
  };
  if (!dropButton) {
    hidden();
    return;
  }
  moveTween = Tw::DOLocalMoveY(*dropButton->transform(), kHiddenY, kAnimationTime).SetEase(Tw::Ease::InBack).OnComplete(hidden);
}

void DropVehicleUI::UpdatePosition(const Engine::Vector3& worldPosition) {
  if (!dropButtonParrent) return;
  // A scene without the camera service (a screen on its own) places it by the main camera.
  auto camera = cameraController ? cameraController->MainCamera() : Engine::Camera::main();
  if (!camera) return;
  // Moves the parent, while the show and hide tweens move the button's local height, so following
  // the vehicle does not disturb the animation.
  dropButtonParrent->SetPosition(camera->WorldToScreenPoint(worldPosition));
}

void DropVehicleUI::DropButton_OnClick() { Providers::DropVehicleUIProvider::DropButtonClick(); }

}  // namespace Core::UI
