#include "game/Core/UI/UIRoot.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"

namespace Core::UI {

Engine::Transform* UIRoot::GetLayer(int order) {
  auto found = registeredUIParentsByOrder.find(order);
  if (found != registeredUIParentsByOrder.end() && found->second) return found->second->transform();
  auto layer = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("--- " + std::to_string(order) + " ---");
  layer->transform()->SetParent(transform(), true);
  // The index is set once, when the layer is made; the engine clamps it to the children present.
  layer->transform()->SetSiblingIndex(order);
  registeredUIParentsByOrder[order] = layer;
  return layer->transform();
}

void UIRoot::RegisterUI(int order, Providers::IUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  Engine::Transform* layer = root->GetLayer(order);
  // An element whose object was made without a layout rectangle is attached by its plain transform.
  Engine::Transform* handle = element->RectTransform();
  if (!handle) {
    if (auto* component = dynamic_cast<Engine::Component*>(element)) handle = component->transform();
  }
  if (handle) handle->SetParent(layer, true);
  root->registeredUI.emplace_back(element);
}

void UIRoot::UnregisterUI(Providers::IUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  auto it = std::find_if(root->registeredUI.begin(), root->registeredUI.end(),
                         [element](const auto& held) { return held.rawUnchecked() == element; });
  if (it != root->registeredUI.end()) root->registeredUI.erase(it);
}

void UIRoot::OnDestroy() {
  if (Instance.rawUnchecked() == this) Instance = nullptr;
}

}  // namespace Core::UI
