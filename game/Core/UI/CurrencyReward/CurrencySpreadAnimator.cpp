#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

void CurrencySpreadAnimator::OnEffectStart() { ::Audio::AudioExtensions::Play(dissolveSfx); }

void CurrencySpreadAnimator::AfterDissolve() { ::Audio::AudioExtensions::Play(spreadSfx); }

void CurrencySpreadAnimator::AppendFlight(Engine::Tweening::Sequence& flight, Engine::Transform& icon, float duration) {
  const Engine::Vector3 target = targetPoint ? targetPoint->position() : icon.position();
  flight.Append(Engine::Tweening::DOMove(icon, target, duration).SetEase(moveEasy));
  flight.Join(Engine::Tweening::DOScale(icon, Engine::Vector3(targetScale), duration).SetEase(scaleEasy));
}

void CurrencySpreadAnimator::OnIconCollected() { ::Audio::AudioExtensions::Play(collectSfx); }
