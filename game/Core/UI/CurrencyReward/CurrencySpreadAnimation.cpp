#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

void CurrencySpreadAnimation::BeforeDissolve() {
  ::Audio::AudioExtensions::Play(spreadSounds);
  if (dissolveEffect) dissolveEffect->SetEffectFactor(dissolveStartValue);
}

void CurrencySpreadAnimation::AppendFlight(Engine::Tweening::Sequence& flight, Engine::Transform& icon, float duration) {
  flight.Append(Engine::Tweening::DOScale(icon, Engine::Vector3(targetScale), duration).SetEase(scaleEasy));
}
