#pragma once
// Steps that place a particle effect from the pool and take it away again. The effect is placed
// after the step's completion has been saved, and again by every resumed list.
#include <string>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TaskSystem/Tasks/Helicopter_Task/HelicopterPadTarget.h"

namespace Core::TaskSystem::Tasks {

class SpawnVfxTask : public BasicTask {
 public:
  Engine::Template vfxPrefab;
  Engine::Ptr<Engine::Transform> spawnPoint;
  // The placed effect; none before it is placed and once it went back to the pool.
  Engine::Ptr<Engine::ParticleSystem> SpawnedVfx;

  ~SpawnVfxTask() override { ReturnVfx(); }
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { PlaceVfx(); }
  void CompleteTaskImmediately() override { PlaceVfx(); }
  void ManualOnDestroy() override { ReturnVfx(); }
  // Back to the pool once: an effect already returned (or never placed) is left alone.
  void ReturnVfx(bool stopEmission = false);

 protected:
  virtual Engine::Transform* SpawnPoint() const { return spawnPoint.get(); }

 private:
  void PlaceVfx();
};

// Places the effect at a helicopter pad's boarding area, the pad found by id when the list wakes.
class SpawnHelicopterVfxTask : public SpawnVfxTask, public HelicopterPadTarget {
 public:
  void Init() override { FindPad(); }

 protected:
  Engine::Transform* SpawnPoint() const override { return BoardingArea(); }
};

class DespawnVfxTask : public BasicTask {
 public:
  Engine::Ptr<SpawnVfxTask> spawnVfxTask;
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { RemoveVfx(); }
  void CompleteTaskImmediately() override { RemoveVfx(); }

 private:
  void RemoveVfx();
};

}  // namespace Core::TaskSystem::Tasks
