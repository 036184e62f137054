#pragma once
// What the two tap-warning providers share: a show is taken only when more than the timeout has
// passed in game time since the last one taken; the widget is made on demand, registered under the
// provider's draw order, and unregistered and destroyed at the end of its hide.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

template <class Warning>
struct TapWarningSpawner {
  static void Show(const Engine::Template& prefab, Engine::Ptr<Warning>& spawned, float& lastDisplayTime,
                   float displayTimeout, int generalOrder, const Engine::Vector3& position) {
    const float now = Engine::Time::time();
    if (!(now > lastDisplayTime + displayTimeout)) return;
    if (!spawned) {
      auto object = Engine::Instantiate(prefab);
      spawned = object ? object->template GetComponent<Warning>() : Engine::Ptr<Warning>();
      if (!spawned) {
        Engine::Log::Error("A tap warning has no template; it is not shown.");
        if (object) Engine::Object::Destroy(object.get());
        return;
      }
      UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawned.get()));
    }
    lastDisplayTime = now;
    spawned->Show(position);
  }

  // The provider's field is cleared at the end of the hide, unless the provider is gone by then or
  // holds a newer widget.
  template <class Provider>
  static void Hide(Provider& provider, Engine::Ptr<Warning> Provider::*field) {
    Engine::Ptr<Warning> warning = provider.*field;
    if (!warning) return;
    Engine::Ptr<Provider> owner(&provider);
    warning->Hide([owner, field, warning] {
      if (!warning) return;
      UIRoot::UnregisterUI(static_cast<IUIElement*>(warning.get()));
      Engine::Object::Destroy(warning->gameObject());
      if (owner && (owner.get()->*field).get() == warning.get()) owner.get()->*field = {};
    });
  }
};

}  // namespace Core::UI::Providers
