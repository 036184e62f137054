#pragma once
// A recipe machine that blends before every batch: the lid closes, the jug shakes while the liquid
// drains, the lid opens and the liquid refills, the lid closes again, and only then does the batch
// come out. The machine stays busy for the whole show, about 3.5 s.
#include <functional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Interactable {

class BlenderMachine : public Recept_ProduceMachine {
 public:
  static constexpr float kLidTime = 0.5f;
  static constexpr float kDrainTime = 1.0f;
  static constexpr int kShakeCount = 10;
  static constexpr float kShakeInterval = 0.1f;
  static constexpr float kShakeStrength = 0.1f;
  static constexpr float kFinalPunchTime = 0.5f;
  static constexpr float kRefillTime = 0.5f;
  static constexpr float kFullLiquid = 100.0f;

  Engine::Ptr<Engine::Transform> blender;
  Engine::Ptr<Engine::Transform> blenderTop;
  Engine::Ptr<Engine::Transform> blenderTopOpenTarget;
  // Blend shape 0 is the liquid level, 0 to 100.
  Engine::Ptr<Engine::SkinnedMeshRenderer> scrabLiquidBlendshape;
  Engine::Ptr<Engine::ParticleSystem> workVFX;
  std::vector<Engine::Ptr<::Audio::AudioData>> machineSounds;

  void Awake() override;
  // A batch already in the show restarts it from the lid closing; its own products are not made.
  void SpawnOutput() override;
  // A show cut off by the machine's deactivation starts again from the lid closing, so the batch
  // whose inputs it took still comes out and the machine does not stay busy for good.
  void OnEnable() override;

  bool IsAnimating() const { return animation_.IsRunning(); }

 protected:
  Engine::Routine ProduceAnimation(std::function<void()> callback);

 private:
  Engine::Tweening::Tween MoveLid(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                  Engine::Tweening::Ease moveEase);
  Engine::Tweening::Tween BlendLiquid(float weight, float duration);
  void KillAnimationTweens();

  Engine::Vector3 closedLocalPosition_{0.0f};
  Engine::Quaternion closedLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Vector3 openLocalPosition_{0.0f};
  Engine::Quaternion openLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::RoutineHandle animation_;
  // A batch's inputs are in and its products not yet out.
  bool batchInShow_ = false;
  Engine::Tweening::Tween liquidTween_;
  Engine::Tweening::Tween shakeTween_;
};

}  // namespace Core::Interactable
