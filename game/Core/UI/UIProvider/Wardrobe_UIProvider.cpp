#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"

#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

void Wardrobe_UIProvider::OpenButtonUI_Show(bool withAlert) {
  if (!openButtonUI) {
    if (!openButtonUIPrefab) return;
    openButtonUI = Engine::Instantiate<WardrobeOpenButtonUI>(openButtonUIPrefab);
    if (!openButtonUI) return;
    ::Core::UI::UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(openButtonUI.get()));
  }
  openButtonUI->Show(withAlert);
}

void Wardrobe_UIProvider::OpenButtonUI_Hide() {
  if (!openButtonUI) return;
  openButtonUI->Hide();
  ::Core::UI::UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(openButtonUI.get()));
  Engine::Object::Destroy(openButtonUI->gameObject());
  openButtonUI.reset();
}

bool Wardrobe_UIProvider::IsOpenButtonShown() const { return openButtonUI && openButtonUI->gameObject()->activeSelf(); }

}  // namespace Core::UI::Providers
