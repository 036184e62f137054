#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using Foundation::WindowBlocks;

DemandEnergyRestoreOfferProvider::~DemandEnergyRestoreOfferProvider() {
  WindowBlocks::Forget(this);
  if (Instance == this) Instance = nullptr;
}

bool DemandEnergyRestoreOfferProvider::IsShowed() {
  return Instance && static_cast<bool>(Instance->spawnedDemandEnergyRestoreOfferUI);
}

void DemandEnergyRestoreOfferProvider::OfferUI_Init(TimerGetter nextVisitor, Item* freeItem, Item* iapItem,
                                                    Item* tutorialItem, const std::string& price, bool isShowTutorial) {
  if (!Instance) {
    Engine::Log::Warning("DemandEnergyRestoreOfferProvider is not awake; the energy offer is not made.");
    return;
  }
  auto& self = *Instance;
  if (!self.spawnedDemandEnergyRestoreOfferUI) {
    auto object = Engine::Instantiate(self.demandEnergyRestoreOfferUIPrefab);
    self.spawnedDemandEnergyRestoreOfferUI =
        object ? object->GetComponent<::Core::Demand::DemandEnergyRestoreOfferUI>() : Engine::Ptr<::Core::Demand::DemandEnergyRestoreOfferUI>();
    if (!self.spawnedDemandEnergyRestoreOfferUI) {
      Engine::Log::Error("DemandEnergyRestoreOfferProvider has no window template; the energy offer is not made.");
      if (object) Engine::Object::Destroy(object.get());
      return;
    }
    self.hiding_ = false;
    UIRoot::RegisterUI(self.generalOrder,
                       static_cast<Foundation::IConfigurableUIElement*>(self.spawnedDemandEnergyRestoreOfferUI.get()));
  }
  self.spawnedDemandEnergyRestoreOfferUI->Init(std::move(nextVisitor), freeItem, iapItem, tutorialItem, price, isShowTutorial);
}

void DemandEnergyRestoreOfferProvider::OfferUI_Show() {
  if (!Instance || !Instance->spawnedDemandEnergyRestoreOfferUI) return;
  auto* self = Instance;
  auto window = self->spawnedDemandEnergyRestoreOfferUI;
  self->addToChain_.Invoke(AddToChainData(
      self, &self->demandEnergyRestoreOfferUIPrefab, ChainPriority(self->generalOrder, kInternalOrder),
      [self, window] {
        if (!window) return;
        self->DisableADS();
        window->Show();
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void DemandEnergyRestoreOfferProvider::OfferUI_Hide() {
  if (!Instance || !Instance->spawnedDemandEnergyRestoreOfferUI) return;
  auto* self = Instance;
  // A second close while the hide animation plays changes nothing.
  if (self->hiding_) return;
  self->hiding_ = true;
  auto window = self->spawnedDemandEnergyRestoreOfferUI;
  window->Hide([self, window] {
    self->EnableADS();
    if (self->spawnedDemandEnergyRestoreOfferUI.get() == window.get()) self->Despawn();
  });
  self->clearFromChain_.Invoke(&self->demandEnergyRestoreOfferUIPrefab);
}

void DemandEnergyRestoreOfferProvider::ResetRequests() {
  GetRVItemRequest = nullptr;
  GetFreeItemRequest = nullptr;
  GetIAPItemRequest = nullptr;
  TryShowOfferRequest = nullptr;
}

void DemandEnergyRestoreOfferProvider::DisableADS() {
  WindowBlocks::Hold(WindowBlocks::Block::Banner, this);
  WindowBlocks::Hold(WindowBlocks::Block::Interstitial, this);
  WindowBlocks::Hold(WindowBlocks::Block::PlayerInput, this);
}

void DemandEnergyRestoreOfferProvider::EnableADS() {
  WindowBlocks::Release(WindowBlocks::Block::Banner, this);
  WindowBlocks::Release(WindowBlocks::Block::Interstitial, this);
  WindowBlocks::Release(WindowBlocks::Block::PlayerInput, this);
}

void DemandEnergyRestoreOfferProvider::Despawn() {
  if (!spawnedDemandEnergyRestoreOfferUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedDemandEnergyRestoreOfferUI.get()));
  Engine::Object::Destroy(spawnedDemandEnergyRestoreOfferUI->gameObject());
  spawnedDemandEnergyRestoreOfferUI = {};
  hiding_ = false;
}

}  // namespace Core::UI::Providers
