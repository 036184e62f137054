#pragma once
// A collect animation of particle bursts while the card's effects and texts fade away.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBarAnimationBase.h"

namespace Core::UI {

class Particles_LevelUpSelectBarAnimation : public LevelUpSelectBarAnimationBase {
 public:
  float particleAnimationTime = 2.0f;
  float waitAfterStartOtherAnimation = 0.0f;
  float moveParticleEndOffset = 0.0f;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> particlesToPlay;
  Engine::Ptr<Engine::GameObject> shinyBG;
  // Objects whose dissolve goes from shown (1) to gone (0); a canvas group stands for the effect.
  std::vector<Engine::Ptr<Engine::UI::CanvasGroup>> hideEffects;
  std::vector<Engine::Ptr<Engine::UI::Text>> hideTexts;

  float AnimationTime() const override { return particleAnimationTime; }
  float WaitAfterStartOtherAnimation() const override { return waitAfterStartOtherAnimation; }
  float MoveParticleEndOffset() const override { return moveParticleEndOffset; }
  void Init() override {}
  Engine::Completion Play(std::function<float()> timeScale) override;
  void ResetAnimation() override;

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::UI
