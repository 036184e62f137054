#pragma once
// Shows and hides an object through its appear and disappear helpers; an object without the
// helper of that direction is switched at once, with an error line, and the callback runs then.
#include <functional>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationExtensions {
 public:
  // Nothing, and no callback, when the component or its object is gone.
  static void SetActiveWithAnimation(Engine::Component* component, std::function<void()> onAnimationEndCallback = nullptr);
  static void SetActiveWithAnimation(Engine::GameObject* object, std::function<void()> onAnimationEndCallback = nullptr);
  static void SetInactiveWithAnimation(Engine::Component* component,
                                       std::function<void()> onAnimationEndCallback = nullptr);
  static void SetInactiveWithAnimation(Engine::GameObject* object, std::function<void()> onAnimationEndCallback = nullptr);
};

}  // namespace Features::SimpleAnimation::Helpers
