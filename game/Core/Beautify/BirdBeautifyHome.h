#pragma once
// A flock: a few birds placed one by one on the navigation mesh around it, out of the camera's
// sight, and a trigger sized to them that scares them all off when a character walks in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/Core/Beautify/BirdButifyController.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Mechanics::Butify {

class BirdBeautifyHome : public Engine::Behaviour {
 public:
  static constexpr float kNavMeshSearchDistance = 50.0f;
  static constexpr float kMinBirdDistance = 1.0f;
  static constexpr int kMaxPositionAttempts = 4;

  Engine::Template birdTemplate;
  Engine::Ptr<Engine::MeshRenderer> visibleChecker;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableAreaHelper;
  // Also the least distance between two flocks.
  float birdSpawnRadius = 2.0f;
  // From x included to y excluded.
  Engine::Vector2Int birdSpawnCount{2, 5};
  std::vector<Engine::Ptr<BirdButifyController>> spawnedBird;
  Engine::NavMeshHit birdPosHit;
  Engine::Event<BirdBeautifyHome*> OnDespawn;

  void Init();
  void SpawnBird();

  void OnDestroy() override;

 private:
  Engine::Routine SpawnBirdsRoutine(int count);
  Engine::Routine FindBirdPositionRoutine();
  void Area_OnEnterArea(Core::Interactions::InteractableArea::Character* character);
  void Bird_OnDespawn(BirdButifyController* bird);
  void DespawnSelf();
  void UnsubscribeArea();
};

}  // namespace Mechanics::Butify
