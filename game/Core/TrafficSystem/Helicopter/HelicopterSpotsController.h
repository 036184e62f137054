#pragma once
// The city's service of helicopter landing pads. For now it carries the player's mount and
// dismount events, which features that must not be used from the air (a building part's timer
// buttons) listen to; it registers itself when the city's awake pass reaches it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::TrafficSystem {

class HelicopterMountSpot;

class HelicopterSpotsController : public Engine::Behaviour,
                                  public ::Infrastructure::Services::IService,
                                  public ::Infrastructure::IManualAwakeOwner {
 public:
  // Each carries the pad concerned.
  Engine::Event<HelicopterMountSpot*> OnMountStart;
  Engine::Event<HelicopterMountSpot*> OnMountEnd;
  Engine::Event<HelicopterMountSpot*> OnDismountStart;
  Engine::Event<HelicopterMountSpot*> OnDismountEnd;

  void OnServiceCreated() override {}
  // Registers itself, replacing an earlier location's controller.
  void ManualAwake() override;
};

}  // namespace Core::TrafficSystem
