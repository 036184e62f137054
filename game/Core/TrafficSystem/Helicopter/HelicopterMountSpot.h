#pragma once
// One landing pad. It runs the four sequences of a flight that happen at a pad (boarding, rising,
// landing, getting out) through the helicopter's operations, raises an event at the start and end
// of each, saves the player's island and spawn point, and plays the pad's ground smoke and wind.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/IslandTypes.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::Interactions {
class InteractableArea;
class InteractableAreaFillHelper;
}  // namespace Core::Interactions
namespace Core::Locations {
class PlayerSpawnpoint;
}
namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::UI::TargetUI {
class HelicopterSpot_TargetUITarget;
}

namespace Core::TrafficSystem {

class HelicopterController;

class HelicopterMountSpot : public Engine::Behaviour {
 public:
  using Hero = ::Core::Characters::Player::Hero;
  static constexpr float kRiseDelay = 1.0f;
  static constexpr float kLandedDelay = 1.0f;
  static constexpr float kRiseEffectInTime = 1.0f;
  static constexpr float kRiseEffectOutTime = 7.0f;
  static constexpr float kLandEffectInTime = 2.0f;
  static constexpr float kLandEffectOutTime = 10.0f;

  // Each carries the pad itself.
  Engine::Event<HelicopterMountSpot*> OnMountStart;
  Engine::Event<HelicopterMountSpot*> OnMountEnd;
  Engine::Event<HelicopterMountSpot*> OnDismountStart;
  Engine::Event<HelicopterMountSpot*> OnDismountEnd;
  Engine::Event<HelicopterMountSpot*> OnHelicopterRisedStart;
  Engine::Event<HelicopterMountSpot*> OnHelicopterRisedEnd;
  Engine::Event<HelicopterMountSpot*> OnHelicopterLandedStart;
  Engine::Event<HelicopterMountSpot*> OnHelicopterLandedEnd;

  // By this id tutorial tasks find the pad.
  std::string uniqueID;
  IslandTypes islandType = IslandTypes::Island_A;
  // How long the player stands in the boarding area before boarding.
  float waitTimeToMount = 0.0f;
  // Where and how the helicopter stands on this pad.
  Engine::Ptr<Engine::Transform> helicopterSpot;
  Engine::Ptr<::Core::Interactions::InteractableArea> helicopterMountArea;
  Engine::Ptr<::Core::Interactions::InteractableAreaFillHelper> helicopterMountAreaFillHelper;
  // What this pad's screen marker follows while the helicopter flies.
  Engine::Ptr<::Core::UI::TargetUI::HelicopterSpot_TargetUITarget> helicopterSpotTarget;
  // The parked helicopter's collider, on only while the helicopter stands here.
  Engine::Ptr<Engine::GameObject> helicopterCollider;
  // The player's respawn point at this pad; the one among the pad's children when left empty.
  Engine::Ptr<::Core::Locations::PlayerSpawnpoint> playerSpawnpoint;
  Engine::Ptr<Engine::ParticleSystem> groundSmokeParticle;
  Engine::Gradient groundSmokeParticleColor;
  Engine::Ptr<Engine::ParticleSystem> groundWindParticle;
  Engine::Gradient groundWimdParticleColor;
  Engine::Ptr<HelicopterController> helicopter;
  Engine::Ptr<Hero> playerController;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  ::Core::UI::TargetUI::HelicopterSpot_TargetUITarget* HelicopterSpotTarget() const { return helicopterSpotTarget.get(); }
  IslandTypes IslandType() const { return islandType; }
  ::Core::Interactions::InteractableArea* InteractableArea() const { return helicopterMountArea.get(); }
  const std::string& UniqueID() const { return uniqueID; }

  void Init(Hero* player, HelicopterController* helicopterController);
  // Parks the helicopter here and offers boarding.
  void SetHelicopter();
  Engine::RoutineHandle Mount();
  // Lands the flying helicopter here and lets the player out.
  Engine::RoutineHandle Dismount();
  Engine::RoutineHandle HelicopterRise();
  Engine::RoutineHandle HelicopterLanding();

 protected:
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character);
  void InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* character);
  void SetPlayerMovement(bool isEnabled);
  void SaveSpawnpoint(bool resumePeriodicSave);
  void StopGroundEffects();
  void PlayGroundEffects();
  void SetGroundColors(float t);
  static void StopEmitting(Engine::ParticleSystem* particle);
  void StopRoutine(Engine::RoutineHandle& handle);

  Engine::Routine WaitToMount();
  Engine::Routine MountRoutine();
  Engine::Routine DismountRoutine();
  Engine::Routine RiseRoutine();
  Engine::Routine LandingRoutine();
  Engine::Routine LevelOutRoutine();
  Engine::Routine RiseVFX();
  Engine::Routine LandVFX();

  bool enterSubscribed = false;
  bool exitSubscribed = false;
  Engine::RoutineHandle waitRoutine;
  Engine::RoutineHandle riseVFXRoutine;
  Engine::RoutineHandle landVFXRoutine;
  Engine::RoutineHandle levelOutRoutine;
};

}  // namespace Core::TrafficSystem
