#pragma once
// Shows and hides objects with their animation groups. Showing activates the object, plays its
// on-enable group and starts its loop group; hiding plays its on-disable group and deactivates the
// object when that has ended. An object without the helper of that direction is switched at once,
// with an error line, and the callback runs then.
#include <functional>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/Features/SimpleAnimation/Helpers/TMPAnimatorHolder.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationOnEnableHelper;
class SimpleAnimationOnDisableHelper;
class SimpleAnimationLoopHelper;

class SimpleAnimationExtensions {
 public:
  // Nothing, and no callback, when the component or its object is gone.
  static void SetActiveWithAnimation(Engine::Component* component, std::function<void()> onAnimationEndCallback = nullptr);
  static void SetActiveWithAnimation(Engine::GameObject* object, std::function<void()> onAnimationEndCallback = nullptr);
  static void SetInactiveWithAnimation(Engine::Component* component,
                                       std::function<void()> onAnimationEndCallback = nullptr);
  static void SetInactiveWithAnimation(Engine::GameObject* object, std::function<void()> onAnimationEndCallback = nullptr);

  // The characters of an animator, read lazily (TMPAnimatorCharRange).
  static TMPAnimatorCharRange GetCharData(Engine::UI::TextAnimator* animator) { return TMPAnimatorCharRange(animator); }

  // The helpers found so far, by object. An entry is only used while its object and its helper
  // both live; a dead one is dropped when met, and the caches are swept of dead entries as they grow.
  template <class THelper>
  struct Cache {
    struct Entry {
      Engine::Ptr<Engine::GameObject> object;
      Engine::Ptr<THelper> helper;
    };
    std::unordered_map<const Engine::GameObject*, Entry> entries;
    size_t sweepAt = 64;

    // The live entry of this very object, if any.
    Engine::Ptr<THelper> Get(const Engine::GameObject* object);
    bool Contains(const Engine::GameObject* object) { return static_cast<bool>(Get(object)); }
    void Add(Engine::GameObject* object, const Engine::Ptr<THelper>& helper);
  };

  static Cache<SimpleAnimationOnEnableHelper>& cashedOnEnableHelpers();
  static Cache<SimpleAnimationOnDisableHelper>& cashedOnDisableHelpers();
  static Cache<SimpleAnimationLoopHelper>& cashedLoopHelpers();
};

}  // namespace Features::SimpleAnimation::Helpers
