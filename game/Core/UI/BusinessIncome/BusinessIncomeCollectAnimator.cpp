#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::UI::BusinessIncome {

void BusinessIncomeCollectAnimator::PlayAnimation(const Engine::Vector3& startPoint, int itemCount) {
  for (int i = 0; i < itemCount; ++i) {
    auto object = Engine::Instantiate(itemPrefab, startPoint, Engine::Quat::identity, transform());
    auto image = object ? object->GetComponent<Engine::UI::Image>() : Engine::Ptr<Engine::UI::Image>();
    if (!image) continue;
    image->transform()->SetLocalScale(Engine::Vector3(0.0f));
    items_.push_back(image);
  }
  for (auto& vfx : spawnVfx)
    if (vfx) vfx->Play();
}

void BusinessIncomeCollectAnimator::SpreadItems(const Engine::Vector3& startPoint) {
  sequence_.Kill(false);
  sequence_ = Engine::Tweening::DOTween::Sequence();
  float delay = 0.0f;
  for (auto& item : items_) {
    if (!item) continue;
    auto& looks = Engine::Random::presentation();
    const Engine::Vector3 target = startPoint + Engine::Vector3(looks.Range(spreadRandomRange.x, spreadRandomRange.y),
                                                                looks.Range(spreadRandomRange.x, spreadRandomRange.y), 0.0f);
    const float time = looks.Range(spreadRandomDuration.x, spreadRandomDuration.y);
    Engine::Ptr<Engine::UI::Image> kept = item;
    delay += itemsSpawnDelay;
    sequence_.Insert(delay, Engine::Tweening::DOMove(*item->transform(), target, time).SetEase(spreadCurve).OnStart([kept] {
      if (kept) kept->transform()->SetLocalScale(Engine::Vector3(1.0f));
    }));
  }
  sequence_.SetUpdate(true).SetLink(*gameObject());
  sequence_.Play();
}

void BusinessIncomeCollectAnimator::CounterFeedback() {
  counterPunch_.Complete();
  if (counter)
    counterPunch_ = Engine::Tweening::DOPunchScale(*counter, counterShakePreset.strength, counterShakePreset.duration,
                                                   counterShakePreset.vibrato, counterShakePreset.elasticity)
                        .SetDelay(counterShakePreset.delay)
                        .SetEase(counterShakePreset.easing);
  for (auto& vfx : counterVfx)
    if (vfx) vfx->Emit(1);
  ::Audio::AudioExtensions::Play(counterSounds);
  Engine::Haptics::Light();
}

void BusinessIncomeCollectAnimator::PlayCounterVfx() {
  for (auto& vfx : counterVfx)
    if (vfx) vfx->Play();
}

void BusinessIncomeCollectAnimator::StopAnimation() {
  sequence_.Complete();
  sequence_.Kill(false);
  counterPunch_.Complete();
  counterPunch_.Kill(false);
}

}  // namespace Core::UI::BusinessIncome
