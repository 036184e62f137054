#pragma once
// Draws a line through points every frame: straight between them, or along a smooth path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class LineRenderer;
}  // namespace Engine

namespace Core::Effects {

class LineRendererEffect : public Engine::Behaviour {
 public:
  enum class RenderType { Straightforward = 0, Smooth = 1 };

  std::vector<Engine::Ptr<Engine::Transform>> points;
  RenderType renderType = RenderType::Straightforward;
  // Where the scratch object of the smooth path is placed.
  Engine::Ptr<Engine::Transform> pathSimulationParent;

  bool IsStraightforward() const { return renderType == RenderType::Straightforward; }
  void SetPositionCount(int count);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<Engine::Vector3> WorldPoints() const;

  Engine::Ptr<Engine::LineRenderer> lineRenderer;
  Engine::Ptr<Engine::GameObject> dummy;
};

}  // namespace Core::Effects
