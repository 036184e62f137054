#pragma once
// On the hero's template: once a second saves the usable spawn point nearest to the player as the
// respawn position ("PlayerSpawnpoint"). A vehicle that carries the player pauses it with SetIsWork
// and saves its own points.
#include "engine/core/Core.h"
#include "engine/routines/Routine.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Locations {

class PlayerSpawnpoint;

class PlayerSaveHelper : public Engine::Behaviour {
 public:
  static constexpr float kSaveIntervalSeconds = 1.0f;

  bool IsWork() const { return isWork; }
  void SetIsWork(bool value) { isWork = value; }

  // The nearest usable point to the character; false without a ready spawn-point registry.
  bool TrySave();
  // Writes the point's position every time, also when unchanged.
  bool TrySave(PlayerSpawnpoint* playerSpawnpoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine SaveRoutine();

  bool isWork = true;
  Engine::RoutineHandle saveRoutine;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
};

}  // namespace Core::Locations
