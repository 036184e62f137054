/*
 * Switches the joystick area as a whole: its canvas group's input, its alpha and its active state,
 * along with the stick's own tracking. A missing group or stick is skipped, so either can be
 * switched without the other.
 */
#include "game/Core/UI/Foundation/InputReader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

Engine::UI::RectTransform* InputReader::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void InputReader::InputEnable(bool enable) {
  // The stick found is kept, so the search is repeated only while there is none.
  if (!joystick) joystick = GetComponentInChildren<Engine::VirtualJoystick>(true);
  if (inputField) {
    inputField->SetBlocksRaycasts(enable);
    inputField->SetInteractable(enable);
    inputField->SetAlpha(enable ? 1.0f : 0.0f);
  }
  if (joystick) joystick->SetTrackingOwnInput(enable);
  if (inputField) inputField->gameObject()->SetActive(enable);
}

}  // namespace Core::UI
