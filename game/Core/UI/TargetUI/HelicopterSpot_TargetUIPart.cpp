#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/dotnet/Format.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"

namespace Core::UI::TargetUI {

void HelicopterSpot_TargetUIPart::Init(TargetUITargetBase* followed) {
  TargetUIPartBase::Init(followed);
  if (auto* pad = dynamic_cast<HelicopterSpot_TargetUITarget*>(followed); pad && nameText) {
    nameText->SetText(pad->TargetName());
  }
  if (landButton) {
    landButton->onClick.RemoveListener(this, &HelicopterSpot_TargetUIPart::LandButton_OnClick);
    landButton->onClick.AddListener(this, &HelicopterSpot_TargetUIPart::LandButton_OnClick);
  }
}

void HelicopterSpot_TargetUIPart::OnDestroy() {
  visibilityTween.Kill();
  if (landButton) landButton->onClick.RemoveListener(this, &HelicopterSpot_TargetUIPart::LandButton_OnClick);
}

void HelicopterSpot_TargetUIPart::UpdateDistance(float distance) {
  if (!distanceText) return;
  const auto whole = static_cast<long long>(std::ceil(distance));
  distanceText->SetText(Engine::Format(kDistanceFormat, whole, std::string(kDistanceUnit)));
}

void HelicopterSpot_TargetUIPart::ShowVisible() {
  if (!canvasGroup) return;
  visibilityTween.Kill();
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  visibilityTween = Engine::UI::DOFade(*canvasGroup, 1.0f, kVisibilityTime).OnComplete([group] {
    if (group) group->SetInteractable(true);
  });
}

void HelicopterSpot_TargetUIPart::HideVisible() {
  if (!canvasGroup) return;
  visibilityTween.Kill();
  canvasGroup->SetInteractable(false);
  visibilityTween = Engine::UI::DOFade(*canvasGroup, 0.0f, kVisibilityTime);
}

void HelicopterSpot_TargetUIPart::UpdateMarkerPosition() {
  if (!target || !workCamera) return;
  const Engine::Vector3 world = target->transform()->position();
  const Engine::Vector3 s = workCamera->WorldToScreenPoint(world);
  const Engine::Vector3 v = workCamera->WorldToViewportPoint(world);
  Engine::Vector2 probe(s.x, s.y);
  if (v.x < 0.5f) probe.x += xScreenBoderOffset.x;
  if (v.x > 0.5f) probe.x += xScreenBoderOffset.y;
  if (v.y < 0.5f) probe.y += yScreenBoderOffset.x;
  if (v.y > 0.5f) probe.y += yScreenBoderOffset.y;
  if (ParentContains(probe)) {
    Engine::Vector3 position = MarkerPosition();
    if (Engine::Distance(s, position) <= transformStateDistance) ChangeState(true);
    position += (s - position) * Engine::Mathf::Clamp01(moveToLandTargetSpeed * Engine::Time::deltaTime());
    SetMarkerPosition(position);
    return;
  }
  Engine::Vector3 own = workCamera->ScreenToViewportPoint(MarkerPosition());
  own.z = 0.0f;
  const Engine::Vector3 out = own - Engine::Vector3(0.5f, 0.5f, 0.0f);
  const float length = Engine::Magnitude(out);
  if (targetArrow && length > 0.00001f) targetArrow->SetUp(out / length);
  ChangeState(false);
  TargetUIPartBase::UpdateMarkerPosition();
}

void HelicopterSpot_TargetUIPart::ChangeState(bool toButton) {
  if (isLandButtonNow == toButton) return;
  isLandButtonNow = toButton;
  if (buttonStateContent) buttonStateContent->gameObject()->SetActive(toButton);
  if (targetStateContent) targetStateContent->gameObject()->SetActive(!toButton);
}

void HelicopterSpot_TargetUIPart::LandButton_OnClick() { OnLandingButtonClick.Invoke(this); }

}  // namespace Core::UI::TargetUI
