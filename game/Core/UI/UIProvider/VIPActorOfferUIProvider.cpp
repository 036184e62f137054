#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

VIPActorOfferUIProvider::~VIPActorOfferUIProvider() {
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

bool VIPActorOfferUIProvider::Spawn() {
  if (spawnedVIPActorUI) return true;
  spawnedVIPActorUI = Engine::Instantiate<::Core::UI::VIPActorUI>(vipActorUIPrefab);
  if (!spawnedVIPActorUI) {
    Engine::Log::Error("VIPActorOfferUIProvider has no popup template; the VIP offer is not shown.");
    return false;
  }
  spawnedVIPActorUI->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedVIPActorUI.get()));
  return true;
}

void VIPActorOfferUIProvider::InternalShow() {
  if (!Spawn()) return;
  QueueWindow(&vipActorUIPrefab, kInternalOrder, spawnedVIPActorUI, [this] { OnShow(); });
}

void VIPActorOfferUIProvider::InternalHide() {
  if (!spawnedVIPActorUI) return;
  OnHide();
  spawnedVIPActorUI->Hide();
  clearFromChain_.Invoke(&vipActorUIPrefab);
}

}  // namespace Core::UI::Providers
