/*
 * Spawns the banner on Init, queues it on Show and removes it on Hide. Init has to come first, as
 * Show captures whatever window exists at that moment. The window is registered with UIRoot once
 * per spawn and lives until its hide animation ends; the next Init then makes a fresh one.
 */
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

BusinessUnlockUIProvider::~BusinessUnlockUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void BusinessUnlockUIProvider::Init(::Core::Businesses::BusinessData* businessData) {
  if (!Instance) {
    Engine::Log::Warning("BusinessUnlockUIProvider is not awake; the business-unlocked window is not shown.");
    return;
  }
  Instance->InternalInit(businessData);
}

void BusinessUnlockUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void BusinessUnlockUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void BusinessUnlockUIProvider::InternalInit(::Core::Businesses::BusinessData* businessData) {
  // Further calls before the hide reuse the window and only replace its business: Init with A and
  // then B leaves B showing.
  if (!spawnedBusinessUnlockUI) {
    auto window = Engine::Instantiate(businessUnlockUIPrefab);
    spawnedBusinessUnlockUI =
        window ? window->GetComponent<::Core::UI::BusinessUnlockUI>() : Engine::Ptr<::Core::UI::BusinessUnlockUI>();
    if (!spawnedBusinessUnlockUI) {
      Engine::Log::Error("BusinessUnlockUIProvider has no window template; the business-unlocked window is not shown.");
      // The instance lacks the needed component, so it is destroyed instead of being left in the
      // scene. The handle stays empty, and a later Init tries again.
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedBusinessUnlockUI.get()));
  }
  spawnedBusinessUnlockUI->Init(businessData);
}

void BusinessUnlockUIProvider::InternalShow() {
  // The queued actions hold their own handle to this window, not the member, which Despawn empties
  // and a later Init may point at another window.
  auto window = spawnedBusinessUnlockUI;
  InvokeAddToChain(
      0.1f,
      [window] {
        if (window) window->Show();
      },
      [window] {
        if (window) window->Interrupt();
      },
      nullptr);
}

void BusinessUnlockUIProvider::InternalHide() {
  if (!spawnedBusinessUnlockUI) return;
  // The chain is cleared and the window destroyed only after the shrink, so the animation is seen
  // in full.
  spawnedBusinessUnlockUI->Hide([this] {
    clearFromChain_.Invoke(&businessUnlockUIPrefab);
    Despawn();
  });
}

void BusinessUnlockUIProvider::Despawn() {
  if (!spawnedBusinessUnlockUI) return;
  // Unregistering needs the window's pointer, so it comes before the destruction and the reset of
  // the handle.
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedBusinessUnlockUI.get()));
  Engine::Object::Destroy(spawnedBusinessUnlockUI->gameObject());
  spawnedBusinessUnlockUI = {};
}

}  // namespace Core::UI::Providers
