#pragma once
// A landing pad's screen marker: the pad's name, its distance, and the landing button.
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"

namespace Core::UI::TargetUI {

class HelicopterSpot_TargetUIPart : public TargetUIPartBase {
 public:
  static constexpr float kVisibilityTime = 0.5f;
  static constexpr const char* kDistanceFormat = "{0}{1}";
  static constexpr const char* kDistanceUnit = "m";

  Engine::Event<HelicopterSpot_TargetUIPart*> OnLandingButtonClick;
  Engine::Ptr<Engine::UI::Button> landButton;
  Engine::Ptr<Engine::UI::Text> distanceText;
  Engine::Ptr<Engine::UI::Text> nameText;
  // Points outward, at the pad, while the pad is off screen.
  Engine::Ptr<Engine::Transform> targetArrow;
  Engine::Ptr<Engine::Transform> targetStateContent;
  Engine::Ptr<Engine::Transform> buttonStateContent;
  float transformStateDistance = 10.0f;
  float moveToLandTargetSpeed = 8.0f;
  float transformStateTime = 0.5f;
  Engine::Vector2 xScreenBoderOffset{100.0f, 100.0f};
  Engine::Vector2 yScreenBoderOffset{100.0f, 100.0f};
  bool isLandButtonNow = false;

  // Requires a landing-pad target for the name.
  void Init(TargetUITargetBase* followed) override;
  void UpdateMarkerPosition() override;
  Engine::RoutineHandle Hide() override;
  // Rounded up to whole units: 24.2 shows "25m".
  void UpdateDistance(float distance);
  // Fades in, then can be pressed.
  void ShowVisible();
  // Cannot be pressed at once, then fades out.
  void HideVisible();

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine PadHide();
  void OnLandButtonClick();
  void ChangeState(bool toButton);

  Engine::Tweening::Tween visibilityTween;
};

}  // namespace Core::UI::TargetUI
