/*
 * Assembles objects whose transform is a RectTransform from the moment of creation, along with the
 * components a canvas or event system needs.
 */
#include "engine/ui/Factory.h"

namespace Engine::UI {

Ptr<GameObject> CreateUIObject(std::string name, Transform* parent) {
  Ptr<GameObject> go = GameObject::CreateWith<RectTransform>(std::move(name));
  // Passing false keeps the local values, so the object takes its place relative to the parent.
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

RectTransform* RectOf(const GameObject& object) { return dynamic_cast<RectTransform*>(object.transform()); }

Ptr<Canvas> CreateCanvas(std::string name, int sortingOrder) {
  Ptr<GameObject> go = GameObject::CreateWith<RectTransform>(std::move(name));
  Ptr<Canvas> canvas = go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  go->AddComponent<GraphicRaycaster>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->Refit();
  return canvas;
}

Ptr<EventSystem> CreateEventSystem(std::string name) {
  Ptr<GameObject> go = GameObject::Create(std::move(name));
  return go->AddComponent<EventSystem>();
}

Template UITemplate(std::string key, TemplateBuilder builder) {
  // The last argument makes a new RectTransform on each call, owned by the caller.
  return Template(std::move(key), std::move(builder), [] { return std::make_unique<RectTransform>(); });
}

}  // namespace Engine::UI
