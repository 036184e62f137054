#pragma once
// One decorative bird: it pecks around with random idle animations until something scares it,
// then flies off along a fresh climbing path and is gone as soon as the camera loses sight of it
// (or at the end of its path).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace Mechanics::Butify {

class BirdButifyController : public Engine::Behaviour {
 public:
  static constexpr int kPathPointCount = 50;

  // Also asked whether the camera sees the bird.
  Engine::Ptr<Engine::SkinnedMeshRenderer> visibleCheckRenderer;
  std::vector<std::shared_ptr<Engine::Mesh>> randomMeshList;
  // Flight speed range, units per second.
  Engine::Vector2 moveSpeed{3.0f, 5.0f};
  // The take-off effect, pooled.
  Engine::Template onRunParticle;
  Engine::Ptr<Engine::Animator> animator;
  std::vector<std::string> randomIdleAnimationNames;
  std::string flyAnimationName = "Fly";
  std::vector<Engine::Vector3> runPathPoints;
  Engine::Ptr<Engine::Transform> agressor;
  Engine::Event<BirdButifyController*> OnDespawn;

  void Init();
  void Run(Engine::Transform* aggressor);
  bool IsFlying() const { return isFlying; }

  void OnDisable() override;

 private:
  Engine::Routine IdleRoutine();
  Engine::Routine DespawnWatchRoutine();
  void BuildPath();
  void PlayRunParticle();
  void EndFlight();

  Engine::Tweening::Tween flightTween;
  bool isFlying = false;
};

}  // namespace Mechanics::Butify
