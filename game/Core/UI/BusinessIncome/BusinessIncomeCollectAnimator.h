#pragma once
// A feedback a window can wire to its collections: bill images spread from a point, then the
// counter punches with its effects and sounds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Core::UI::BusinessIncome {

class BusinessIncomeCollectAnimator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> counter;
  Engine::Template itemPrefab;
  float itemsSpawnDelay = 0.05f;
  Engine::Vector2 spreadRandomDuration{0.2f, 0.4f};
  Engine::Vector2 spreadRandomRange{-100.0f, 100.0f};
  Engine::Tweening::Ease spreadCurve = Engine::Tweening::Ease::InExpo;
  ::Core::Interactions::DoShakePreset counterShakePreset;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> spawnVfx;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> counterVfx;
  std::vector<::Audio::AudioKey> counterSounds;

  void PlayAnimation(const Engine::Vector3& startPoint, int itemCount);
  void SpreadItems(const Engine::Vector3& startPoint);
  void CounterFeedback();
  void PlayCounterVfx();
  void StopAnimation();
  const std::vector<Engine::Ptr<Engine::UI::Image>>& Items() const { return items_; }

 protected:
  void OnDisable() override { StopAnimation(); }

 private:
  std::vector<Engine::Ptr<Engine::UI::Image>> items_;
  Engine::Tweening::Sequence sequence_;
  Engine::Tweening::Tween counterPunch_;
};

}  // namespace Core::UI::BusinessIncome
