#pragma once
// The city's service of helicopter landing pads: it owns every pad of the scene, relays each pad's
// events as its own (so other features need not know the pads), parks the helicopter at start on
// the saved island, turns the scene light for flight and back, and offers the pads' markers while
// the helicopter flies. It registers itself when the city's awake pass reaches it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TrafficSystem {

class HelicopterController;
class HelicopterMountSpot;

class HelicopterSpotsController : public Engine::Behaviour,
                                  public ::Infrastructure::Services::IService,
                                  public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kLightTurnSeconds = 5.0f;

  // Each carries the pad concerned.
  Engine::Event<HelicopterMountSpot*> OnMountStart;
  Engine::Event<HelicopterMountSpot*> OnMountEnd;
  Engine::Event<HelicopterMountSpot*> OnDismountStart;
  Engine::Event<HelicopterMountSpot*> OnDismountEnd;
  Engine::Event<HelicopterMountSpot*> OnRiseStart;
  Engine::Event<HelicopterMountSpot*> OnRiseEnd;
  Engine::Event<HelicopterMountSpot*> OnLandStart;
  Engine::Event<HelicopterMountSpot*> OnLandEnd;

  // The scene light's object, turned while the helicopter flies.
  Engine::Ptr<Engine::Transform> light;
  Engine::Ptr<Engine::Transform> onHelicopterLightRotation;
  // The screen marker made for each pad while flying.
  Engine::Template helicopterTargetUIPrefab;
  // Every pad of the scene, inactive ones included, in scene order.
  std::vector<Engine::Ptr<HelicopterMountSpot>> helicopterSpots;
  Engine::Ptr<HelicopterController> helicopter;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<::Core::Characters::Player::Hero> playerController;
  Engine::Quaternion defaultLightRotation = Engine::Quat::identity;
  Engine::Tweening::Tween lightRotateTween;

  void OnServiceCreated() override {}
  // Registers itself, replacing an earlier location's controller, and takes the scene's pads.
  void ManualAwake() override;

  // The first pad with exactly this id, or none.
  HelicopterMountSpot* GetSpotById(const std::string& id) const;
  void SetActiveSpot(const std::string& id);
  void ShowTargets();
  void HideTargets();
  void ChangeSettingsToFly();
  void ChangeSettingsToLand();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe(HelicopterMountSpot& spot);
  void Unsubscribe(HelicopterMountSpot& spot);
  void TurnLight(const Engine::Quaternion& rotation);
  void Spot_OnMountStart(HelicopterMountSpot* spot);
  void Spot_OnMountEnd(HelicopterMountSpot* spot);
  void Spot_OnDismountStart(HelicopterMountSpot* spot);
  void Spot_OnDismountEnd(HelicopterMountSpot* spot);
  void Spot_OnHelicopterRisedStart(HelicopterMountSpot* spot);
  void Spot_OnHelicopterRisedEnd(HelicopterMountSpot* spot);
  void Spot_OnHelicopterLandedStart(HelicopterMountSpot* spot);
  void Spot_OnHelicopterLandedEnd(HelicopterMountSpot* spot);
};

}  // namespace Core::TrafficSystem
