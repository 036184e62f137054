#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Offers/NewbieOfferButton.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

NewbieOfferUIProvider::~NewbieOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NewbieOfferUIProvider::CreateOffer(const ::Core::IAP::NewbieOfferData& data, ::Core::Helpers::Timer* timer) {
  if (!Instance) {
    Engine::Log::Warning("NewbieOfferUIProvider is not awake; the newbie offer window is not made.");
    return;
  }
  auto& self = *Instance;
  if (self.spawnedOffer) return;
  auto object = Engine::Instantiate(self.offerUIPrefab);
  self.spawnedOffer = object ? object->GetComponent<::Core::UI::NewbieOfferUI>() : Engine::Ptr<::Core::UI::NewbieOfferUI>();
  if (!self.spawnedOffer) {
    Engine::Log::Error("NewbieOfferUIProvider has no window template; the newbie offer window is not made.");
    if (object) Engine::Object::Destroy(object.get());
    return;
  }
  self.spawnedOffer->Init(data, timer);
  UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedOffer.get()));
}

void NewbieOfferUIProvider::CreateButton(::Core::Helpers::Timer* timer) {
  if (!Instance || Instance->spawnedButton) return;
  auto& self = *Instance;
  auto object = Engine::Instantiate(self.buttonPrefab);
  self.spawnedButton =
      object ? object->GetComponent<::Core::UI::NewbieOfferButton>() : Engine::Ptr<::Core::UI::NewbieOfferButton>();
  if (!self.spawnedButton) {
    Engine::Log::Error("NewbieOfferUIProvider has no button template; the newbie offer button is not made.");
    if (object) Engine::Object::Destroy(object.get());
    return;
  }
  self.spawnedButton->InitializeTimer(timer);
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(self.spawnedButton.get()));
}

void NewbieOfferUIProvider::ShowOffer() {
  if (!Instance || !Instance->spawnedOffer) return;
  auto* self = Instance;
  self->QueueWindow(&self->offerUIPrefab, kInternalOrder, self->spawnedOffer, [self] { self->OnShow(); });
}

void NewbieOfferUIProvider::HideOffer() {
  if (!Instance) return;
  auto& self = *Instance;
  self.OnHide();
  if (self.spawnedOffer) self.spawnedOffer->Hide();
  self.clearFromChain_.Invoke(&self.offerUIPrefab);
}

void NewbieOfferUIProvider::ShowButton() {
  if (Instance && Instance->spawnedButton) Instance->spawnedButton->Show();
}

void NewbieOfferUIProvider::HideButton() {
  if (Instance && Instance->spawnedButton) Instance->spawnedButton->Hide();
}

void NewbieOfferUIProvider::HideAll() {
  if (!Instance) return;
  HideOffer();
  HideButton();
  Instance->Despawn();
}

void NewbieOfferUIProvider::Despawn() {
  if (spawnedOffer) {
    UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedOffer.get()));
    Engine::Object::Destroy(spawnedOffer->gameObject());
    spawnedOffer = {};
  }
  if (spawnedButton) {
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(spawnedButton.get()));
    Engine::Object::Destroy(spawnedButton->gameObject());
    spawnedButton = {};
  }
}

}  // namespace Core::UI::Providers
