#pragma once
// A short-lived marker at every touch: a visual aid for recordings.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Core::Helpers {

class ClickRenderer : public Engine::Behaviour {
 public:
  Engine::Template markerTemplate;
  float displayTime = 0.5f;
  std::vector<Engine::Ptr<Engine::GameObject>> sprites;

 protected:
  void Update() override;

 private:
  void Spawn(Engine::Vector2 screenPosition);
};

}  // namespace Core::Helpers
