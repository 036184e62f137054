#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::Offers::UI {

using ::Core::UI::UIRoot;

void StagedOfferUIProvider::CreateWindow(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                                         ::Core::Helpers::Timer* timer) {
  if (spawnedOffer) return;
  auto object = Engine::Instantiate(offerUIPrefab);
  spawnedOffer = object ? object->GetComponent<StagedOfferUI>() : Engine::Ptr<StagedOfferUI>();
  if (!spawnedOffer) {
    Engine::Log::Error("<color=red>Something went wrong.. A staged offer provider has no window template.</color>");
    if (object) Engine::Object::Destroy(object.get());
    return;
  }
  spawnedOffer->Init(price, index, stages, timer);
  UIRoot::RegisterUI(generalOrder, static_cast<::Core::UI::Foundation::IConfigurableUIElement*>(spawnedOffer.get()));
}

void StagedOfferUIProvider::CreateHudButton(::Core::Helpers::Timer* timer) {
  if (spawnedButton) return;
  auto object = Engine::Instantiate(buttonPrefab);
  spawnedButton = object ? object->GetComponent<SnakeOfferButton>() : Engine::Ptr<SnakeOfferButton>();
  if (!spawnedButton) {
    Engine::Log::Error("<color=red>Something went wrong.. A staged offer provider has no button template.</color>");
    if (object) Engine::Object::Destroy(object.get());
    return;
  }
  spawnedButton->InitializeTimer(timer);
  UIRoot::RegisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(spawnedButton.get()));
}

void StagedOfferUIProvider::QueueOffer() {
  if (!spawnedOffer) return;
  QueueWindow(&offerUIPrefab, kInternalOrder, spawnedOffer, [this] { OnShow(); });
}

void StagedOfferUIProvider::HideWindow() {
  OnHide();
  if (spawnedOffer) spawnedOffer->Hide();
  clearFromChain_.Invoke(&offerUIPrefab);
}

void StagedOfferUIProvider::HideEverything() {
  HideWindow();
  if (spawnedButton) spawnedButton->Hide();
  Despawn();
}

void StagedOfferUIProvider::Despawn() {
  if (spawnedOffer) {
    UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IUIElement*>(spawnedOffer.get()));
    Engine::Object::Destroy(spawnedOffer->gameObject());
    spawnedOffer = {};
  }
  if (spawnedButton) {
    UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(spawnedButton.get()));
    Engine::Object::Destroy(spawnedButton->gameObject());
    spawnedButton = {};
  }
}

}  // namespace Core::Offers::UI
