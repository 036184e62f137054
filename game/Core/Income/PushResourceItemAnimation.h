#pragma once
// The push of a money item away from its collector, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

class PushResourceItemAnimation : public ResourceItemAnimation {
 public:
  Engine::Vector2 pushRandomTime{0.3f, 0.5f};
  Engine::Vector2 pushRandomScale{0.7f, 0.9f};
  float sphereHeight = 2.0f;
  Engine::Vector2 pushMinMaxRange{1.5f, 1.5f};
  Engine::Tweening::Ease pushMoveCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease pushScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease pushRotateCurve = Engine::Tweening::Ease::Unset;
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;

};

}  // namespace Core::Income
