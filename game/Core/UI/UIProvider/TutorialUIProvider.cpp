/*
 * Switches four tutorial overlays on and off, each held in its own slot on Instance. A show call
 * fills an empty slot or reuses the overlay in it; a hide call starts the overlay's own hide and
 * leaves clearing the slot and destroying the object to the callback. The cover, title and bubble
 * fall back to a bare object when their template yields nothing, while the drag-to-move hint is
 * then not shown. Callbacks look Instance up again, since the provider may have gone by the time
 * they run.
 */
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::TaskSystem::DragToMoveTutorialUI;

namespace {
// The overlay from its template, registered under the overlays' draw order, or a bare one when
// the provider has none (nothing to lay out, so nothing is registered).
template <class T>
Engine::Ptr<T> Spawn(const Engine::Template& prefab, const char* name, int order) {
  if (Engine::Ptr<T> made = Engine::Instantiate<T>(prefab)) {
    // An overlay made from a template can lack a RectTransform too, so the test is on the object
    // and not on where it came from.
    if (made->RectTransform()) UIRoot::RegisterUI(order, static_cast<Foundation::IConfigurableUIElement*>(made.get()));
    return made;
  }
  // Thanks to this fallback BlackScreenUI_Show uses the result without testing it.
  return Engine::GameObject::Create(name)->AddComponent<T>();
}

// Unregisters the overlay, then destroys it.
template <class T>
void Remove(const Engine::Ptr<T>& overlay) {
  if (!overlay) return;
  // Mirrors the test in Spawn, so an overlay that was not registered is not unregistered either.
  // CityUI_Show registers under the same condition, which lets the title share this helper.
  if (overlay->RectTransform()) UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(overlay.get()));
  Engine::Object::Destroy(overlay->gameObject());
}
}  // namespace

namespace {
// The live bubble, made from its template (a bare one without it) when absent.
DialogueBubbleUI* Bubble() {
  auto* provider = TutorialUIProvider::Instance;
  if (!provider) {
    Engine::Log::Warning("TutorialUIProvider is not awake; the dialogue bubble is not shown.");
    return nullptr;
  }
  if (!provider->spawnedDialogueBubbleUI) {
    // The bubble is not registered with UIRoot here, which is why its hide callback destroys it
    // without unregistering.
    auto made = Engine::Instantiate<DialogueBubbleUI>(provider->dialogueBubbleUIPrefab);
    provider->spawnedDialogueBubbleUI = made ? made : Engine::GameObject::Create("DialogueBubbleUI")->AddComponent<DialogueBubbleUI>();
  }
  return provider->spawnedDialogueBubbleUI.get();
}
}  // namespace

void TutorialUIProvider::DialogueBubbleUI_Show(const std::string& text, Engine::Transform* targetPoint) {
  // Null means no provider is awake, and Bubble has already logged that.
  if (auto* bubble = Bubble()) bubble->Show(text, targetPoint);
}

void TutorialUIProvider::DialogueBubbleUI_Show(const ::Core::Localization::LocalizationSetData& localizationSetData,
                                               Engine::Transform* targetPoint) {
  if (auto* bubble = Bubble()) bubble->Show(localizationSetData, targetPoint);
}

void TutorialUIProvider::DialogueBubbleUI_Hide() {
  if (!Instance || !Instance->spawnedDialogueBubbleUI) return;
  Engine::Ptr<DialogueBubbleUI> bubble = Instance->spawnedDialogueBubbleUI;
  bubble->Hide([bubble] {
    // The slot is emptied if it still holds this bubble; one made in the meantime keeps its place.
    if (Instance && Instance->spawnedDialogueBubbleUI.get() == bubble.get()) Instance->spawnedDialogueBubbleUI = {};
    if (bubble) Engine::Object::Destroy(bubble->gameObject());
    // Raised last, after the slot is cleared, so a listener that shows the next line gets a new
    // bubble and not the one just destroyed. It is raised even if the bubble was already gone.
    OnDialogueBubbleHide.Invoke();
  });
}

void TutorialUIProvider::BlackScreenUI_Show() {
  if (!Instance) {
    Engine::Log::Warning("TutorialUIProvider is not awake; the black screen is not shown.");
    return;
  }
  if (!Instance->spawnedBlackScreenUI)
    Instance->spawnedBlackScreenUI = Spawn<::Core::UI::BlackScreenUI>(Instance->blackScreenUIPrefab, "BlackScreenUI", Instance->generalOrder);
  // Also runs for a cover that is already live, so repeated calls reuse one object.
  Instance->spawnedBlackScreenUI->Show();
}

void TutorialUIProvider::BlackScreenUI_Hide() {
  if (!Instance || !Instance->spawnedBlackScreenUI) return;
  Engine::Ptr<::Core::UI::BlackScreenUI> cover = Instance->spawnedBlackScreenUI;
  cover->Hide([cover] {
    // Cleared before Remove, so code reached while the cover is unregistered or destroyed finds no
    // live cover.
    if (Instance && Instance->spawnedBlackScreenUI.get() == cover.get()) Instance->spawnedBlackScreenUI = {};
    Remove(cover);
  });
}

void TutorialUIProvider::CityUI_Show() {
  if (!Instance) {
    Engine::Log::Warning("TutorialUIProvider is not awake; the city title is not shown.");
    return;
  }
  if (!Instance->spawnedCityUI) {
    // Made, woken, then registered.
    auto made = Engine::Instantiate<::Core::UI::CityUI>(Instance->cityUIPrefab);
    if (!made) made = Engine::GameObject::Create("CityUI")->AddComponent<::Core::UI::CityUI>();
    // Called on the bare fallback as well. The slot is filled after the awake and the
    // registration, so a CityUI_AnimateText call reached from either finds no title and does
    // nothing.
    made->ManualAwake();
    if (made->RectTransform())
      UIRoot::RegisterUI(Instance->generalOrder, static_cast<Foundation::IConfigurableUIElement*>(made.get()));
    Instance->spawnedCityUI = made;
  }
  Instance->spawnedCityUI->Show();
  // Starts the text on each show, also when the title was already there. It must follow the slot
  // assignment, because CityUI_AnimateText finds the title through the slot.
  CityUI_AnimateText();
}

void TutorialUIProvider::CityUI_AnimateText() {
  if (Instance && Instance->spawnedCityUI) Instance->spawnedCityUI->AnimateText();
}

void TutorialUIProvider::CityUI_Hide() {
  if (!Instance || !Instance->spawnedCityUI) return;
  Engine::Ptr<::Core::UI::CityUI> title = Instance->spawnedCityUI;
  // The callback holds its own copy of the title, so it can still remove it after the slot has
  // been emptied.
  title->Hide([title] {
    if (Instance && Instance->spawnedCityUI.get() == title.get()) Instance->spawnedCityUI = {};
    Remove(title);
  });
}

void TutorialUIProvider::DragToMoveTutorialUI_Show() {
  if (!Instance) {
    Engine::Log::Warning("TutorialUIProvider is not awake; the drag-to-move hint is not shown.");
    return;
  }
  if (!Instance->spawnedDragToMoveTutorialUI) {
    auto hint = Engine::Instantiate<DragToMoveTutorialUI>(Instance->dragToMoveTutorialUIPrefab);
    if (!hint) {
      Engine::Log::Error("TutorialUIProvider has no drag-to-move hint template; the hint is not shown.");
      return;
    }
    Instance->spawnedDragToMoveTutorialUI = hint;
    // No RectTransform test here, and none at the unregister in DragToMoveTutorialUI_Hide; the two
    // must stay matched.
    UIRoot::RegisterUI(Instance->generalOrder, static_cast<Foundation::IConfigurableUIElement*>(hint.get()));
  }
  Instance->spawnedDragToMoveTutorialUI->Show();
}

void TutorialUIProvider::DragToMoveTutorialUI_Hide() {
  if (!Instance || !Instance->spawnedDragToMoveTutorialUI) return;
  Engine::Ptr<DragToMoveTutorialUI> hint = Instance->spawnedDragToMoveTutorialUI;
  hint->Hide([hint] {
    if (!hint) return;
    UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(hint.get()));
    // Done between the unregister and the destroy, so code reached from the destroy no longer
    // finds this hint, while code reached from the unregister still can.
    if (Instance && Instance->spawnedDragToMoveTutorialUI.get() == hint.get()) Instance->spawnedDragToMoveTutorialUI = {};
    Engine::Object::Destroy(hint->gameObject());
  });
}

}  // namespace Core::UI::Providers
