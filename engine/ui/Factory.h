#pragma once
// Shortcuts that build user-interface objects the way content builders and tests need them.
#include <string>

#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// An object with a rect transform, attached to `parent` keeping its default local layout
// (100 x 100, centred).
Ptr<GameObject> CreateUIObject(std::string name, Transform* parent = nullptr);
// The rect transform of an object (none for an object with a plain transform).
RectTransform* RectOf(const GameObject& object);
// A screen-space root canvas with a scaler and a raycaster.
Ptr<Canvas> CreateCanvas(std::string name, int sortingOrder = 0);
Ptr<EventSystem> CreateEventSystem(std::string name = "EventSystem");
// A template whose root has a rect transform, as windows and HUD elements need.
Template UITemplate(std::string key, TemplateBuilder builder);

}  // namespace Engine::UI
