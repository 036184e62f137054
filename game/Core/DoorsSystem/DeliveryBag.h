#pragma once
// A bag flap driven by scene events: Open snaps it back to where it was made, Close turns it by a
// rotation from where it is.
#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"

namespace Core::DoorsSystem {

class DeliveryBag : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> target;
  // Euler degrees, relative to the target's current local rotation.
  Engine::Vector3 rotation{0.0f};
  float duration = 0.3f;

  void Open();
  void Close();

 protected:
  void Start() override { RememberStart(); }

 private:
  // Taken at the first of Start, Open or Close: the builder sets the target after making the bag.
  void RememberStart();

  Engine::Quaternion startRotation = Engine::Quat::identity;
  bool isStartRemembered = false;
};

}  // namespace Core::DoorsSystem
