#pragma once
// A collecting animator that was laid out but never finished: nothing in the game uses it. Animate
// walks its behaviours without acting and never calls back.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UICollectableItem : public Engine::Behaviour {
 public:
  Engine::Event<> OnCollect;
};

class UICollectableBehavior {
 public:
  virtual ~UICollectableBehavior() = default;
};

class UIScaleCollectableBehavior : public UICollectableBehavior {};
class UISpreadCollectableBehavior : public UICollectableBehavior {};

class UICollectingAnimator : public Engine::Behaviour {
 public:
  std::vector<UICollectableBehavior*> behaviors;

  Engine::Ptr<UICollectableItem> Create() { return {}; }

  void Animate(Engine::Transform* /*start*/, Engine::Transform* /*end*/, int /*itemCount*/,
               const std::function<void()>& /*onCollect*/) {
    for (auto* behavior : behaviors) (void)behavior;
  }
};
