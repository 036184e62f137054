#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"

#include "game/Core/UI/UIRoot.h"

namespace Core::UI::Providers {

void Wardrobe_UIProvider::OpenButtonUI_Show(bool withAlert) {
  if (!openButtonUI) {
    if (!openButtonUIPrefab) return;
    openButtonUI = Engine::Instantiate<WardrobeOpenButtonUI>(openButtonUIPrefab);
    if (!openButtonUI) return;
    ::Core::UI::UIRoot::RegisterUI(generalOrder, openButtonUI.get());
  }
  openButtonUI->Show(withAlert);
}

void Wardrobe_UIProvider::OpenButtonUI_Hide() {
  if (!openButtonUI) return;
  openButtonUI->Hide();
  ::Core::UI::UIRoot::UnregisterUI(openButtonUI.get());
  Engine::Object::Destroy(openButtonUI->gameObject());
  openButtonUI.reset();
}

bool Wardrobe_UIProvider::IsOpenButtonShown() const { return openButtonUI && openButtonUI->gameObject()->activeSelf(); }

}  // namespace Core::UI::Providers
