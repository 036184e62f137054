/*
 * Creates the filler on demand, registers it with the UI root and passes text and colour on to it.
 * Hide is asynchronous: the filler stays registered until its animation reports the end, and only
 * then do OnHide and Despawn run. Without an awake provider the static calls do nothing.
 */
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Filler/FillerLoadingUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

FillerLoadingUIProvider::~FillerLoadingUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void FillerLoadingUIProvider::Show(const std::string& text) {
  if (!Instance) return;
  auto& self = *Instance;
  // A filler that still exists is reused, so a further Show changes its text instead of stacking a
  // second cover.
  if (!self.fillerLoadingUI) {
    auto object = Engine::Instantiate(self.fillerLoadingUIPrefab);
    self.fillerLoadingUI = object ? object->GetComponent<::Core::FillerLoadingUI>() : Engine::Ptr<::Core::FillerLoadingUI>();
    if (!self.fillerLoadingUI) {
      Engine::Log::Error("FillerLoadingUIProvider has no filler template; the loading filler is not shown.");
      // Removes an object that lacks the filler component, so nothing unregistered stays behind.
      if (object) Engine::Object::Destroy(object.get());
      return;
    }
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.fillerLoadingUI.get()));
  }
  self.fillerLoadingUI->Show(text);
  self.OnShow();
}

void FillerLoadingUIProvider::Hide() {
  if (!Instance || !Instance->fillerLoadingUI) return;
  auto* self = Instance;
  // The callback keeps its own pointer to the filler being hidden, to compare it later with the
  // one the provider then holds.
  Engine::Ptr<::Core::FillerLoadingUI> filler = self->fillerLoadingUI;
  filler->Hide([self, filler] {
    // A show during the hide reuses this filler; it is despawned all the same.
    if (Instance != self) return;
    self->OnHide();
    // If the field holds another filler by now, that one is left alone.
    if (self->fillerLoadingUI.get() == filler.get()) self->Despawn();
  });
}

void FillerLoadingUIProvider::SetText(const std::string& text) {
  if (Instance && Instance->fillerLoadingUI) Instance->fillerLoadingUI->SetText(text);
}

void FillerLoadingUIProvider::SetTextColor(const Engine::Color& color) {
  if (Instance && Instance->fillerLoadingUI) Instance->fillerLoadingUI->SetTextColor(color);
}

::Core::FillerLoadingUI* FillerLoadingUIProvider::Filler() {
  return Instance ? Instance->fillerLoadingUI.get() : nullptr;
}

void FillerLoadingUIProvider::Despawn() {
  // Two overlapping hides can both reach this point; the second finds the field empty and stops.
  if (!fillerLoadingUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(fillerLoadingUI.get()));
  Engine::Object::Destroy(fillerLoadingUI->gameObject());
  // Emptied so that the next Show creates a fresh filler.
  fillerLoadingUI = {};
}

}  // namespace Core::UI::Providers
