/*
 * Runs the VIP offer through static calls that forward to the one awake provider. Init makes the
 * popup and the HUD button on demand and hands them their callbacks; Show queues the popup in the
 * chain, while the button is switched directly and never enters the chain. Hide keeps the objects
 * for reuse, and HideAll destroys them, so the next Init builds new ones.
 */
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

VIPActorOfferUIProvider::~VIPActorOfferUIProvider() {
  // A provider that awoke later may own Instance by now, so only the own pointer is cleared.
  if (Instance == this) Instance = nullptr;
}

void VIPActorOfferUIProvider::Show() {
  if (!Instance) {
    Engine::Log::Warning("VIPActorOfferUIProvider is not awake; the VIP offer is not shown.");
    return;
  }
  Instance->InternalShow();
}

void VIPActorOfferUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void VIPActorOfferUIProvider::Init(std::function<void()> onClickCallback, std::function<void(bool)> onRvCallback,
                                   float lifeTime, std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
  if (!Instance) {
    Engine::Log::Warning("VIPActorOfferUIProvider is not awake; the VIP offer is not made.");
    return;
  }
  auto& self = *Instance;
  // Popup and button are made independently: a missing popup template still leaves a working
  // button. Objects that already exist are reused and only get new callbacks.
  if (self.Spawn()) self.spawnedVIPActorUI->Init(std::move(onRvCallback), std::move(sprite));
  if (self.SpawnButton()) self.spawnedVIPActorButtonUI->Init(std::move(onClickCallback), lifeTime);
}

void VIPActorOfferUIProvider::ShowButton() {
  if (Instance && Instance->SpawnButton()) Instance->spawnedVIPActorButtonUI->ShowVipButton();
}

void VIPActorOfferUIProvider::HideButton() {
  if (Instance && Instance->spawnedVIPActorButtonUI) Instance->spawnedVIPActorButtonUI->HideVipButton();
}

void VIPActorOfferUIProvider::HideAll() {
  if (!Instance) return;
  auto& self = *Instance;
  // Has to come before the popup is dropped, because InternalHide does nothing without one and the
  // blocks would stay held.
  Hide();
  HideButton();
  if (auto popup = self.spawnedVIPActorUI) {
    self.spawnedVIPActorUI = {};
    // Goes through the same base as the registration in Spawn, because the root finds an element
    // by comparing addresses.
    UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(popup.get())));
    Engine::Object::Destroy(popup->gameObject());
  }
  if (auto button = self.spawnedVIPActorButtonUI) {
    self.spawnedVIPActorButtonUI = {};
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(button.get()));
    Engine::Object::Destroy(button->gameObject());
  }
}

bool VIPActorOfferUIProvider::SpawnButton() {
  if (spawnedVIPActorButtonUI) return true;
  spawnedVIPActorButtonUI = Engine::Instantiate<::Core::UI::VIPActorButtonUI>(vipActorButtonUIPrefab);
  if (!spawnedVIPActorButtonUI) return false;
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(spawnedVIPActorButtonUI.get()));
  return true;
}

bool VIPActorOfferUIProvider::Spawn() {
  if (spawnedVIPActorUI) return true;
  spawnedVIPActorUI = Engine::Instantiate<::Core::UI::VIPActorUI>(vipActorUIPrefab);
  if (!spawnedVIPActorUI) {
    Engine::Log::Error("VIPActorOfferUIProvider has no popup template; the VIP offer is not shown.");
    return false;
  }
  // Hooks the buttons and switches the content off, so a fresh popup stays hidden until its turn
  // in the chain.
  spawnedVIPActorUI->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedVIPActorUI.get()));
  return true;
}

void VIPActorOfferUIProvider::InternalShow() {
  if (!Spawn()) return;
  // OnShow is passed along instead of called here, so an offer still waiting in the queue blocks
  // nothing.
  QueueWindow(&vipActorUIPrefab, kInternalOrder, spawnedVIPActorUI, [this] { OnShow(); });
}

void VIPActorOfferUIProvider::InternalHide() {
  if (!spawnedVIPActorUI) return;
  OnHide();
  spawnedVIPActorUI->Hide();
  // Comes last because clearing can start the next window at once, and by then this popup is
  // hidden and its blocks are released.
  clearFromChain_.Invoke(&vipActorUIPrefab);
}

}  // namespace Core::UI::Providers
