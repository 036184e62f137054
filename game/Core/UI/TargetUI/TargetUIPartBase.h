#pragma once
// A screen marker: the widget that stands for one world target. Once a frame it glides towards
// the target's screen point while the target is near the screen's centre, and otherwise to the
// edge of a central ring in the target's direction.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace Core::UI::TargetUI {

class TargetUITargetBase;

class TargetUIPartBase : public Engine::Behaviour {
 public:
  static constexpr float kAppearTime = 1.0f;
  static constexpr float kShowTime = 0.5f;
  static constexpr float kHideTime = 1.0f;

  Engine::Event<TargetUIPartBase*, TargetUITargetBase*> OnShowTargetClick;

  float centerOffset = 0.3f;
  float inCircleMoveSpeed = 5.0f;
  float outsideCircleMoveSpeed = 3.0f;
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::UI::Button> showTargetButton;
  // Taken once at Init: a marker made without a main camera never follows.
  Engine::Ptr<Engine::Camera> workCamera;
  Engine::Ptr<TargetUITargetBase> target;
  Engine::Ptr<Engine::UI::RectTransform> rectTransform;
  // The container the marker lives in; the whole screen when it has none.
  Engine::Ptr<Engine::UI::RectTransform> parrentRectTransform;
  Engine::RoutineHandle updatePositionRoutine;

  virtual void Init(TargetUITargetBase* followed);
  virtual void UpdateMarkerPosition();
  // Fades in; the handle finishes with the fade.
  virtual Engine::RoutineHandle Show();
  // Fades out and then stops following; the handle finishes then. Nothing is switched off.
  virtual Engine::RoutineHandle Hide();
  // Both leave the button pressable.
  void EnableShowButton();
  void DisableShowButton();
  // Between the start and the end of a hide.
  bool IsHiding() const { return isHiding; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  // Screen-space position of the marker.
  Engine::Vector3 MarkerPosition() const;
  void SetMarkerPosition(const Engine::Vector3& position);
  bool ParentContains(const Engine::Vector2& screenPoint) const;
  Engine::Routine HideRoutine();

 private:
  Engine::Routine UpdatePosition();
  Engine::Routine Fade(float alpha, float duration);
  void OnShowTargetButtonClick();
  bool isHiding = false;
};

}  // namespace Core::UI::TargetUI
