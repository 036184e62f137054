#include "game/Core/UI/_Main/UIRoot.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"

namespace Core::UI {

Engine::Transform* UIRoot::GetLayer(int order) {
  auto found = registeredUIParentsByOrder.find(order);
  if (found != registeredUIParentsByOrder.end() && found->second) return found->second->transform();
  auto layer = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("--- " + std::to_string(order) + " ---");
  layer->transform()->SetParent(transform(), true);
  // A layer covers the whole root, so full-screen windows under it cover the screen.
  if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(layer->transform())) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  // The index is set once, when the layer is made; the engine clamps it to the children present,
  // and a negative order puts its layer first.
  layer->transform()->SetSiblingIndex(std::max(order, 0));
  registeredUIParentsByOrder[order] = layer;
  return layer->transform();
}

void UIRoot::Attach(Engine::Transform* layer, Providers::IUIElement* element) {
  if (Engine::Transform* handle = Providers::HandleOf(element)) handle->SetParent(layer, true);
}

void UIRoot::RegisterUI(int order, Providers::IUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  Attach(root->GetLayer(order), element);
  root->registeredUI.emplace_back(element);
}

void UIRoot::RegisterUI(int order, Foundation::IConfigurableUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  Engine::Transform* layer = root->GetLayer(order);
  root->registeredUI.emplace_back(element);
  Attach(layer, element);
}

void UIRoot::RegisterUI(Providers::IOnScreenUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  root->registeredUI.emplace_back(element);
  Providers::OnScreenUIProvider::RegisterUI(element);
}

bool UIRoot::Remove(Providers::IUIElement* element) {
  auto it = std::find_if(registeredUI.begin(), registeredUI.end(),
                         [element](const auto& held) { return held.rawUnchecked() == element; });
  if (it == registeredUI.end()) return false;
  registeredUI.erase(it);
  return true;
}

void UIRoot::UnregisterUI(Providers::IUIElement* element) {
  UIRoot* root = Instance.get();
  if (root && element) root->Remove(element);
}

void UIRoot::UnregisterUI(Providers::IOnScreenUIElement* element) {
  UIRoot* root = Instance.get();
  if (!root || !element) return;
  root->Remove(element);
  Providers::OnScreenUIProvider::UnregisterUI(element);
}

void UIRoot::AddConfiguration(Foundation::IConfigurableUIElement* element) {
  if (UIRoot* root = Instance.get()) root->configurationHelper.Add(element);
}

void UIRoot::RemoveConfiguration(Foundation::IConfigurableUIElement* element) {
  if (UIRoot* root = Instance.get()) root->configurationHelper.Remove(element);
}

void UIRoot::OnDestroy() {
  if (Instance.rawUnchecked() == this) Instance = nullptr;
}

}  // namespace Core::UI
