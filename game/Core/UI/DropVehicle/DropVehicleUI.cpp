#include "game/Core/UI/DropVehicle/DropVehicleUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* DropVehicleUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DropVehicleUI::ManualAwake() {
  if (Service::Has<::Infrastructure::Services::CameraController>())
    mainCamera = Service::Get<::Infrastructure::Services::CameraController>()->MainCamera();
  if (!mainCamera) mainCamera = Engine::Camera::main();
  if (!content) content = transform();
  if (dropButton) dropButton->onClick.AddListener(this, &DropVehicleUI::DropButton_OnClick);
}

void DropVehicleUI::OnDestroy() {
  if (dropButton) dropButton->onClick.RemoveListener(this, &DropVehicleUI::DropButton_OnClick);
}

void DropVehicleUI::Show() { gameObject()->SetActive(true); }

void DropVehicleUI::Hide() { gameObject()->SetActive(false); }

void DropVehicleUI::UpdatePosition(const Engine::Vector3& worldPosition) {
  if (!content) return;
  if (!mainCamera) mainCamera = Engine::Camera::main();
  if (!mainCamera) return;
  content->SetPosition(mainCamera->WorldToScreenPoint(worldPosition));
}

void DropVehicleUI::DropButton_OnClick() { Providers::DropVehicleUIProvider::OnDropButtonClick.Invoke(); }

}  // namespace Core::UI
