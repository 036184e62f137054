#include "game/Core/UI/CurrencyReward/CurrencySpreadEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace {

constexpr float kBackdropAlpha = 0.9f;
constexpr int kIconPunchVibrato = 10;
constexpr float kIconPunchElasticity = 1.0f;

void PlayAll(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& effects) {
  for (const auto& vfx : effects)
    if (vfx) vfx->Play();
}

}  // namespace

void CurrencySpreadEffect::PlayAnimation(std::shared_ptr<const Engine::UI::Sprite> sprite) {
  if (shopItem) shopItem->SetSprite(std::move(sprite));
  StartCoroutine(Effect());
}

Engine::Routine CurrencySpreadEffect::Effect() {
  if (background) {
    auto colour = background->color();
    colour.a = kBackdropAlpha;
    background->SetColor(colour);
    background->gameObject()->SetActive(true);
    background->SetRaycastTarget(true);
  }
  if (shopItem) shopItem->gameObject()->SetActive(true);
  if (dissolveEffect) dissolveEffect->SetEffectFactor(dissolveStartValue);
  PunchContent();
  PlayAll(spawnVfx);
  OnEffectStart();
  co_await Engine::WaitForSeconds{dissolveDelay};

  BeforeDissolve();
  if (background) {
    background->SetRaycastTarget(false);
    Engine::Ptr<Engine::UI::Image> backdrop = background;
    Engine::UI::DOFade(*background, 0.0f, fadeTime).OnComplete([backdrop] {
      if (backdrop) backdrop->gameObject()->SetActive(false);
    });
  }
  StartCoroutine(Dissolve());
  PlayAll(dissolveVfx);
  AfterDissolve();
  co_await Engine::WaitForSeconds{delayToSpread};

  flights_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) SpreadIcon(i);
}

void CurrencySpreadEffect::SpreadIcon(size_t index) {
  auto& icon = items[index];
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  const Engine::Vector3 offset(Engine::Random::presentation().Range(-randomSpreadRange, randomSpreadRange),
                               Engine::Random::presentation().Range(-randomSpreadRange, randomSpreadRange), 0.0f);
  const float spreadTime = Engine::Random::presentation().Range(randomSpreadDuration.x, randomSpreadDuration.y);
  Engine::Tweening::DOMove(*icon, icon->position() + offset, spreadTime).SetEase(spreadEasy).SetUpdate(true);

  const float duration = Engine::Random::presentation().Range(minMoveDuration, maxMoveDuration);
  auto& flight = flights_[index];
  flight.Kill(false);
  flight = Engine::Tweening::DOTween::Sequence();
  flight.AppendInterval(delayToShake);
  flight.Append(Engine::Tweening::DOPunchScale(*icon, shakeFactor, shakeTime, kIconPunchVibrato, kIconPunchElasticity));
  AppendFlight(flight, *icon, duration);
  flight.OnComplete([this, index] {
    OnIconCollected();
    Engine::Haptics::Light();
    ResetIcon(index);
    OnItemCollected.Invoke();
  });
  flight.SetLink(*gameObject());
  flight.Play();
}

Engine::Routine CurrencySpreadEffect::Dissolve() {
  if (dissolveEffect) dissolveEffect->SetEffectFactor(dissolveStartValue);
  float elapsed = 0.0f;
  while (elapsed <= dissolveDuration) {
    const float progress = dissolveDuration > 0.0f ? Engine::Mathf::Clamp01(elapsed / dissolveDuration) : 1.0f;
    if (dissolveEffect)
      dissolveEffect->SetEffectFactor(dissolveStartValue + progress * (dissolveEndValue - dissolveStartValue));
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  if (shopItem) shopItem->gameObject()->SetActive(false);
}

void CurrencySpreadEffect::PunchContent() {
  if (shakeTween.IsActive()) {
    shakeTween.Complete();
    shakeTween.Kill(false);
  }
  auto* content = PunchedContent();
  if (!content) return;
  const auto& preset = shopContentShakePreset;
  shakeTween = Engine::Tweening::DOPunchScale(*content, preset.strength, preset.duration, preset.vibrato, preset.elasticity)
                   .SetDelay(preset.delay)
                   .SetEase(preset.easing)
                   .OnStart([] { Engine::Haptics::Light(); });
}

void CurrencySpreadEffect::ResetIcon(size_t index) {
  auto& icon = items[index];
  if (index < flights_.size()) flights_[index].Kill(false);
  if (!icon) return;
  Engine::Tweening::DOKill(*icon);
  icon->gameObject()->SetActive(false);
  icon->SetLocalScale(Engine::Vector3(1.0f));
  icon->SetLocalPosition(Engine::Vector3(0.0f));
}

void CurrencySpreadEffect::OnDisable() {
  for (size_t i = 0; i < items.size(); ++i) ResetIcon(i);
  if (background) background->gameObject()->SetActive(false);
  if (shopItem) shopItem->gameObject()->SetActive(false);
}
