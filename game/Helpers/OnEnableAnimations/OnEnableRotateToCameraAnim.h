#pragma once
// Turns its object to the main camera's angles once, when it is enabled; nothing follows the
// camera afterwards.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class OnEnableRotateToCameraAnim : public Engine::Behaviour {
 public:
  bool affectXAxis = true;
  bool affectYAxis = true;
  bool affectZAxis = true;

  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Vector3 cameraAngle{0.0f};

  // X and Z take the camera's, Y the camera's plus 180 degrees (the object faces back at it).
  void Rotate();
  void UpdateView();

 protected:
  void OnEnable() override { UpdateView(); }

 private:
  void FindCamera();
};
