#include "game/Core/UI/DropVehicle/DropVehicleUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* DropVehicleUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DropVehicleUI::ManualAwake() {
  if (Service::Has<::Infrastructure::Services::CameraController>())
    mainCamera = Service::Get<::Infrastructure::Services::CameraController>()->MainCamera();
  if (!mainCamera) mainCamera = Engine::Camera::main();
  if (!content) content = dropButton && dropButton->transform()->parent() ? dropButton->transform()->parent() : transform();
  if (dropButton) {
    restPosition = dropButton->transform()->localPosition();
    if (!listening) dropButton->onClick.AddListener(this, &DropVehicleUI::DropButton_OnClick);
    listening = true;
  }
  HideImmediately();
}

void DropVehicleUI::OnDestroy() {
  KillTweens();
  if (listening && dropButton) dropButton->onClick.RemoveListener(this, &DropVehicleUI::DropButton_OnClick);
}

void DropVehicleUI::KillTweens() {
  fadeTween.Kill();
  moveTween.Kill();
}

void DropVehicleUI::Show() {
  if (isShown && !isHiding) return;
  KillTweens();
  isShown = true;
  isHiding = false;
  gameObject()->SetActive(true);
  if (canvasGroup) fadeTween = Engine::UI::DOFade(*canvasGroup, 1.0f, kFadeTime).SetLink(*this);
  if (dropButton) {
    dropButton->transform()->SetLocalPosition(restPosition - Engine::Vector3(0.0f, kRiseDistance, 0.0f));
    moveTween = Tw::DOLocalMove(*dropButton->transform(), restPosition, kFadeTime).SetEase(Tw::Ease::OutBack).SetLink(*this);
  }
}

void DropVehicleUI::Hide() {
  if (!isShown || isHiding) return;
  KillTweens();
  isHiding = true;
  Engine::Ptr<DropVehicleUI> self(this);
  auto end = [self] {
    if (!self) return;
    self->isShown = false;
    self->isHiding = false;
    self->gameObject()->SetActive(false);
  };
  if (canvasGroup) fadeTween = Engine::UI::DOFade(*canvasGroup, 0.0f, kFadeTime).SetLink(*this);
  if (dropButton)
    moveTween = Tw::DOLocalMove(*dropButton->transform(), restPosition - Engine::Vector3(0.0f, kRiseDistance, 0.0f), kFadeTime)
                    .SetEase(Tw::Ease::InBack)
                    .SetLink(*this);
  // The move and the fade end together; whichever runs carries the end.
  if (moveTween.IsActive())
    moveTween.OnComplete(end);
  else if (fadeTween.IsActive())
    fadeTween.OnComplete(end);
  else
    end();
}

void DropVehicleUI::HideImmediately() {
  KillTweens();
  isShown = false;
  isHiding = false;
  if (canvasGroup) canvasGroup->SetAlpha(0.0f);
  if (dropButton) dropButton->transform()->SetLocalPosition(restPosition);
  gameObject()->SetActive(false);
}

void DropVehicleUI::UpdatePosition(const Engine::Vector3& worldPosition) {
  if (!content) return;
  if (!mainCamera) mainCamera = Engine::Camera::main();
  if (!mainCamera) return;
  content->SetPosition(mainCamera->WorldToScreenPoint(worldPosition));
}

void DropVehicleUI::DropButton_OnClick() { Providers::DropVehicleUIProvider::DropButtonClick(); }

}  // namespace Core::UI
