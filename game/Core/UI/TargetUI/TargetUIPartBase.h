#pragma once
// A screen marker: the widget that stands for one world target. Once a frame it glides towards
// the target's screen point while the target is near the screen's centre, and otherwise to the
// edge of a central ring in the target's direction.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"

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
  float centerOffset = 0.3f;
  float inCircleMoveSpeed = 5.0f;
  float outsideCircleMoveSpeed = 3.0f;
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::Camera> workCamera;
  Engine::Ptr<TargetUITargetBase> target;
  // The container the marker lives in; the whole screen when unset.
  Engine::Ptr<Engine::UI::RectTransform> parrentRectTransform;

  virtual void Init(TargetUITargetBase* followed);
  virtual void UpdateMarkerPosition();
  void Update() override;

 protected:
  // Screen-space position of the marker.
  Engine::Vector3 MarkerPosition() const;
  void SetMarkerPosition(const Engine::Vector3& position);
  bool ParentContains(const Engine::Vector2& screenPoint) const;
};

}  // namespace Core::UI::TargetUI
