#pragma once
// A beauty-salon customer's skin colour: a random start colour on every spawn, a paint and a
// sunburn. The body renderer gets its own copy of the sunburn material the first time it is painted,
// so customers never share a colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Characters::Actors::Helpers {

struct BodySunburnPart {
  Engine::Color baseColor;
};

class BS_ActorBodyHelper : public Engine::Behaviour {
 public:
  std::vector<Engine::Color> startBodyColors;
  std::vector<BodySunburnPart> bodySunburnParts;
  std::shared_ptr<Engine::Rendering::Material> sunBurnMaterial;
  Engine::Ptr<Actor> actor;
  std::string shaderColorKey = "_BaseColor";
  std::shared_ptr<Engine::Rendering::Material> materialInstance;

  void PaintBody(const Engine::Color& color);
  // After a solarium treatment.
  void BodySunburn();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Actor_OnInited();
};

}  // namespace Core::Characters::Actors::Helpers
