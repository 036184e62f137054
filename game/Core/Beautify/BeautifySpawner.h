#pragma once
// Keeps up to a handful of bird flocks on the navigation mesh near the hero, each placed where the
// camera does not see it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/Core/Beautify/BirdBeautifyHome.h"
#include "game/Core/Characters/Player/Hero.h"

namespace Mechanics::Butify {

class BeautifySpawner : public Engine::Behaviour {
 public:
  static constexpr float kNavMeshSearchDistance = 5.0f;
  static constexpr int kMaxPositionAttempts = 4;

  Engine::Ptr<Engine::MeshRenderer> visibleChecker;
  Engine::Template birdButifyHomeTemplate;
  // Seconds between flock attempts, from x to y.
  Engine::Vector2 birdSpawnTimeout{3.0f, 6.0f};
  int maxSpawnedBirdHome = 5;
  float birdSpawnRadius = 5.0f;
  std::vector<Engine::Ptr<BirdBeautifyHome>> spawnedBirdHome;
  Engine::Ptr<Core::Characters::Player::Hero> playerController;
  Engine::NavMeshHit birdHomePos;

  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine SpawnRoutine();
  Engine::Routine FindHomePositionRoutine();
  void Home_OnDespawn(BirdBeautifyHome* home);
};

}  // namespace Mechanics::Butify
