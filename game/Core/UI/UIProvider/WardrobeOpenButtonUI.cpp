/*
 * Switches the button's whole object on and off and sets the alert badge anew at each show; a
 * button without a badge still works.
 */
#include "game/Core/UI/UIProvider/WardrobeOpenButtonUI.h"

#include "engine/ui/RectTransform.h"

namespace Core::UI::Providers {

Engine::UI::RectTransform* WardrobeOpenButtonUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void WardrobeOpenButtonUI::Show(bool withAlert) {
  gameObject()->SetActive(true);
  if (alert) alert->SetActive(withAlert);
}

void WardrobeOpenButtonUI::Hide() { gameObject()->SetActive(false); }

}  // namespace Core::UI::Providers
