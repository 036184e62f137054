#pragma once
// Door parts that swing (and scale) one way when opened and back to where they were made when closed.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "game/Core/DoorsSystem/AbstractDoor.h"

namespace Core::DoorsSystem {

class OneSideRotateDoor : public AbstractDoor {
 public:
  using Ease = Engine::Tweening::Ease;

  std::vector<Engine::Ptr<Engine::Transform>> targetTransform;
  float openTime = 0.3f;
  float closeTime = 0.3f;
  // Local Euler degrees.
  Engine::Vector3 targetRotation{0.0f};
  Ease openRotateCurve = Ease::OutQuad;
  Ease closeRotateCurve = Ease::OutQuad;
  Engine::Vector3 targetScale{1.0f};
  Ease openScaleCurve = Ease::OutQuad;
  Ease closeScaleCurve = Ease::OutQuad;
  std::vector<Engine::Quaternion> startRotations;
  std::vector<Engine::Vector3> startScales;

  void Open(Character* character) override;
  void Close() override;

 protected:
  void Start() override { RememberStart(); }
  // The builder sets the parts after the component is made, so the start pose is taken at the first
  // of Start, Open or Close.
  void RememberStart();
  // Turns every part to the local rotation and scales it to targetScale.
  void OpenTo(const Engine::Vector3& rotation);

 private:
  bool isStartRemembered = false;
};

}  // namespace Core::DoorsSystem
