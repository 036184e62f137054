#pragma once
// Shows a mesh with its materials, remembers the one it started with, and pops when told that its
// mesh changed (upgradable stuff styles, car parts).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Skins/MeshData.h"

namespace Core::Interactable {

class MeshHolderBase : public Engine::Behaviour {
 public:
  using Materials = std::vector<std::shared_ptr<Engine::Rendering::Material>>;

  bool disableAnimation = false;
  // The scale the pop starts from.
  Engine::Vector3 startScale{0.0f};
  Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float scaleTime = 0.3f;
  Engine::Vector3 moveOffset{0.0f};
  Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float moveTime = 0.3f;
  Engine::Ptr<Engine::ParticleSystem> changeMeshVfx;
  // What the renderer showed when the holder was created.
  std::shared_ptr<MeshData> defaultMeshData;
  Engine::Tweening::Sequence animationSequence;

  Engine::Event<> OnCompleteAnimation;

  // Neither animates: callers that want the pop call Animate afterwards.
  virtual void SetMesh(std::shared_ptr<Engine::Mesh> mesh, const Materials& materials) = 0;
  void SetMesh(const MeshData* meshData);
  void ResetMeshData() { SetMesh(defaultMeshData.get()); }
  // A new pop completes the running one first.
  virtual void Animate();

 protected:
  void Awake() override;
  virtual std::shared_ptr<MeshData> CreateDefaultMeshData() = 0;
};

}  // namespace Core::Interactable
