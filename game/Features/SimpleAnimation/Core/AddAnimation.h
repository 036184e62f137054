#pragma once
// Adds an animation component with what it needs on the object: its group's helper first, then
// any component it animates, as the editor does when a designer adds one. The helper must be
// there before the object is first active, since the show and hide operations look for it then.
#include "engine/core/GameObject.h"

namespace Features::SimpleAnimation::Core {

template <class T>
Engine::Ptr<T> AddAnimation(Engine::GameObject& object) {
  using Helper = typename T::HelperType;
  if (!object.GetComponent<Helper>()) object.AddComponent<Helper>();
  if constexpr (requires { T::AddRequirements(object); }) T::AddRequirements(object);
  return object.AddComponent<T>();
}

}  // namespace Features::SimpleAnimation::Core
