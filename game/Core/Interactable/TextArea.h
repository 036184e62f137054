/*
 * Gathers an interaction area and a text marker behind one component, so callers can set the text
 * and show or hide either part without checking for a missing one.
 */
#pragma once
// An interactable area with a floating text label; buildings use it to say what they wait for.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/Markers/TextMarker.h"

namespace Core::Interactions {

class TextArea : public Engine::Behaviour {
 public:
  Engine::Ptr<InteractableArea> interactableArea;
  Engine::Ptr<::TextMarker> textMarker;

  InteractableArea* GetInteractableArea() const { return interactableArea.get(); }
  ::TextMarker* GetTextMarker() const { return textMarker.get(); }

  void SetText(const std::string& text) {
    if (textMarker) textMarker->SetText(text);
  }
  void Show() {
    if (interactableArea) interactableArea->Show();
  }
  void Hide() {
    if (interactableArea) interactableArea->Hide();
  }
  // Affects the marker alone; the area stays as it was, just as Hide leaves the text alone.
  void HideText() {
    if (textMarker) textMarker->Disable();
  }

 protected:
  void Awake() override {
    // A reference that is already set is kept; the children are searched for an empty one.
    if (!interactableArea) interactableArea = GetComponentInChildren<InteractableArea>(true);
    if (!textMarker) textMarker = GetComponentInChildren<::TextMarker>(true);
  }
};

}  // namespace Core::Interactions
