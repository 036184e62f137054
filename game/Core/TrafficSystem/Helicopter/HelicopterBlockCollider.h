#pragma once
// The flight-boundary zone: its renderers fade in while the helicopter is airborne, turn opaque
// while the helicopter touches the zone and fade out after landing.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace Engine {
class MeshRenderer;
}

namespace Core::TrafficSystem {

class HelicopterMountSpot;
class HelicopterSpotsController;

class HelicopterBlockCollider : public Engine::Behaviour {
 public:
  static constexpr const char* kAlphaProperty = "_Alpha";

  std::vector<Engine::Ptr<Engine::MeshRenderer>> controllRenderers;
  float showHideTime = 3.0f;
  float showAlpha = 0.35f;
  float collisionAlpha = 1.0f;
  float collisionAlphaChangeTime = 0.5f;
  Engine::Ptr<HelicopterSpotsController> helicopterSpotsController;

  void Start() override;
  void OnDestroy() override;
  // Only the helicopter counts.
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  // Fades every renderer from where it is now to `value` over `seconds`, replacing earlier fades.
  void UpdateZone(float value, float seconds);
  float AlphaOf(const Engine::MeshRenderer* renderer) const;

  // The pads' service's rise and landing ends.
  void HelicopterSpotsController_OnRiseEnd(HelicopterMountSpot*) { UpdateZone(showAlpha, showHideTime); }
  void HelicopterSpotsController_OnLandEnd(HelicopterMountSpot*) { UpdateZone(0.0f, showHideTime); }
  // The helicopter entering and leaving the zone's trigger.
  void HelicopterEnter() { UpdateZone(collisionAlpha, collisionAlphaChangeTime); }
  void HelicopterExit() { UpdateZone(showAlpha, collisionAlphaChangeTime); }

 private:
  std::vector<Engine::Tweening::Tween> fadeTweens;
  std::map<const Engine::MeshRenderer*, Engine::Rendering::MaterialPropertyBlock> propertyBlocks;
};

}  // namespace Core::TrafficSystem
