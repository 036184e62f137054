#pragma once
// An authored reference to a scene component, read through an interface type: empty when the
// component is gone or does not implement the interface.
#include "engine/core/Core.h"

template <class T>
struct SerializableInterface {
  Engine::Ptr<Engine::Component> component;

  Engine::Ptr<T> Value() const { return component.template As<T>(); }
};
