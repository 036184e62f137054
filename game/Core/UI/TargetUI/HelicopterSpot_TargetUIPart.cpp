#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"

#include <cmath>

#include "engine/dotnet/Format.h"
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

void HelicopterSpot_TargetUIPart::LandButton_OnClick() { OnLandingButtonClick.Invoke(this); }

}  // namespace Core::UI::TargetUI
