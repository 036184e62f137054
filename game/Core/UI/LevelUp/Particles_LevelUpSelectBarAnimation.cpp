/*
 * Plays a card's collect animation as one sequence in which particle bursts and the fades of
 * effects and texts start together. The sequence lasts as long as its longest member, and the time
 * scale is read again on each update, so the pace can change midway. Play kills an earlier run
 * first; ResetAnimation does the same, then brings the faded parts back and clears the particles.
 */
#include "game/Core/UI/LevelUp/Particles_LevelUpSelectBarAnimation.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"

namespace Core::UI {

Engine::Completion Particles_LevelUpSelectBarAnimation::Play(std::function<float()> timeScale) {
  if (shinyBG) shinyBG->SetActive(false);
  sequence_.Kill();
  sequence_ = Engine::Tweening::DOTween::Sequence();
  for (auto& particles : particlesToPlay) {
    if (!particles) continue;
    particles->Play();
    // A start delay of 0.5 and a lifetime of 1.5 give a 2 second tween. Its clock value moves
    // nothing on screen: the tween holds the sequence open for the burst and gives a regular
    // moment to pass the speed on.
    const float length = particles->main.startDelayMultiplier() + particles->main.startLifetimeMultiplier();
    Engine::Ptr<Engine::ParticleSystem> kept = particles;
    auto clock = std::make_shared<float>(0.0f);
    sequence_.Join(Engine::Tweening::DOTween::To([clock] { return *clock; }, [clock](float v) { *clock = v; }, length, length)
                       .OnUpdate([kept, timeScale] {
                         if (kept && timeScale) kept->main.simulationSpeed = timeScale();
                       }));
  }
  for (auto& effect : hideEffects)
    if (effect) sequence_.Join(Engine::UI::DOFade(*effect, 0.0f, waitAfterStartOtherAnimation));
  for (auto& text : hideTexts)
    if (text) sequence_.Join(Engine::UI::DOFade(*text, 0.0f, waitAfterStartOtherAnimation));
  Engine::Ptr<Particles_LevelUpSelectBarAnimation> self(this);
  // Particles do not follow a tween's time scale, so the pace is set twice: on each particle
  // system above and on the sequence here. At a scale of 2, a 2 second sequence ends after 1
  // second.
  sequence_.OnUpdate([self, timeScale] {
    if (self && timeScale) self->sequence_.SetTimeScale(timeScale());
  });
  sequence_.Play();
  return sequence_.WaitForCompletion();
}

void Particles_LevelUpSelectBarAnimation::ResetAnimation() {
  sequence_.Kill();
  for (auto& effect : hideEffects)
    if (effect) effect->SetAlpha(1.0f);
  for (auto& text : hideTexts)
    if (text) {
      // Only the alpha is restored, so the text keeps its own tint.
      auto color = text->color();
      color.a = 1.0f;
      text->SetColor(color);
    }
  for (auto& particles : particlesToPlay)
    if (particles) particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Core::UI
