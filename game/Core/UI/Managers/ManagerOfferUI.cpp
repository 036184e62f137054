/*
 * Presents one manager offer and turns the player's choice into a call of onSelectedCallback with
 * the kind of hire, the item used and whether it was free. Init stores the offer and fills in the
 * texts, and Show then activates the content and spawns the portrait. The apply button picks its
 * route in the same order as Redraw picks its face (free, then item, then video), so the two must
 * change together. The window is closed through ManagerUIProvider, not by calling its own Hide.
 */
#include "game/Core/UI/Managers/ManagerOfferUI.h"

#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Numeric.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/ManagerConsumableItem.h"
#include "game/Core/Helpers/GlobalTextFormat.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Managers/ManagerIconUIBase.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Managers {

using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::UI::Providers::ManagerUIProvider;

Engine::UI::RectTransform* ManagerOfferUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void ManagerOfferUI::ManualAwake() {
  // The authored text is kept here so that each Show can put it back.
  if (infoText) infoTextValue = infoText->text();
  if (freeGetButton) freeGetButton->onClick.AddListener(this, &ManagerOfferUI::OnApplyButtonPressed);
  if (iapGetButton) iapGetButton->onClick.AddListener(this, &ManagerOfferUI::OnIAPApplyButtonPressed);
  if (closeButton) closeButton->onClick.AddListener(this, &ManagerOfferUI::OnCloseButtonPressed);
  // The content is switched off directly because Hide returns early while isShown_ is still false.
  if (content) content->SetActive(false);
}

void ManagerOfferUI::Init(SelectedCallback callback, ::ManagerData* data,
                          ::Core::ConsumableItems::ManagerConsumableItem* item, bool isFree) {
  onSelectedCallback = std::move(callback);
  managerData = Engine::Ptr<::ManagerData>(data);
  // The item is held as a plain pointer and is not owned here, so it must stay alive for as long
  // as the offer can be answered.
  useManagerItem = item;
  isFreeManager = isFree;
  Redraw();
  UpdateProductPrice();
}

// The get button's face: free, the owned item, or the video, each with the work time it gives.
void ManagerOfferUI::Redraw() {
  // The manager's own work time applies to the free and the video hire; an item replaces it with
  // its own duration. A free offer wins even when an item was passed in.
  float seconds = managerData ? managerData->managerTemporaryWorkTime : 0.0f;
  std::string face = "Free";
  if (!isFreeManager && useManagerItem) {
    face = "Use item";
    seconds = useManagerItem->Duration_seconds();
  } else if (!isFreeManager) {
    face = "Watch video";
  }
  if (freeGetButtonFace) freeGetButtonFace->SetText(face);
  // The fraction is dropped, not rounded: 90.7 seconds are formatted as 90.
  if (workTimeText)
    workTimeText->SetText(::Core::Helpers::GlobalTextFormat::FormatTimeSecond(Engine::Numeric::TruncateToInt32(seconds)));
}

void ManagerOfferUI::UpdateProductPrice() {
  auto* store = ::Core::IAP::IAPProvider::Instance;
  // Until the store is up the authored price text stays.
  if (!store || !::Core::IAP::IAPProvider::IsInitialized() || !managerData || !priceText) return;
  priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(managerData->productData));
}

void ManagerOfferUI::Show() {
  isShown_ = true;
  if (infoText) infoText->SetText(infoTextValue);
  if (content) content->SetActive(true);
  // Hide leaves the last portrait in place, so it is destroyed here before the next one is made.
  // Clearing the pointer keeps it empty when this manager has no icon.
  if (spawnedManagerIcon) Engine::Object::Destroy(spawnedManagerIcon->gameObject());
  spawnedManagerIcon = {};
  if (managerData && managerData->managerIcon) {
    spawnedManagerIcon = Engine::Instantiate<ManagerIconUIBase>(managerData->managerIcon, managerImageParrent.get());
    if (spawnedManagerIcon) {
      spawnedManagerIcon->Init();
      spawnedManagerIcon->Show();
    }
  }
  // The video placement is reported only when the button really leads to a video, which is neither
  // the free nor the item case.
  if (!isFreeManager && !useManagerItem) Orvanta::RewardedButtonActive(kPlacement);
  UIRoot::AddConfiguration(this);
}

void ManagerOfferUI::Hide() {
  // The flag makes a repeated Hide harmless, so the configuration added by Show is removed once.
  // Interrupted takes this same path.
  if (!isShown_) return;
  isShown_ = false;
  UIRoot::RemoveConfiguration(this);
  if (content) content->SetActive(false);
}

void ManagerOfferUI::OnApplyButtonPressed() {
  ::Core::UI::RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  // The local copy survives a change of the member while the callback or the hide runs. The video
  // answer also captures it, so it reaches the offer that was open at the press, even if Init has
  // stored another since.
  auto callback = onSelectedCallback;
  if (isFreeManager) {
    if (callback) callback(ManagerType::Temporary, nullptr, true);
    ManagerUIProvider::Hide();
    return;
  }
  // The callback receives the item before it is used, and one piece is removed last, so nothing
  // here touches the item after the removal.
  if (auto* item = useManagerItem) {
    if (callback) callback(ManagerType::Temporary, item, false);
    ManagerUIProvider::Hide();
    item->Use();
    ConsumableItemsDataStore::Remove(item, 1, "");
    return;
  }
  ::Core::UI::RvOfferButtons::TryShowRewarded(kPlacement, freeGetButton.get(), [callback](bool watched) {
    // A video that was not watched to its reward leaves the offer open and reports nothing.
    if (!watched) return;
    if (callback) callback(ManagerType::Temporary, nullptr, false);
    ManagerUIProvider::Hide();
  });
}

void ManagerOfferUI::OnIAPApplyButtonPressed() {
  // The connection is checked before anything else, and the warning appears at the purchase
  // button, or at the origin when there is none.
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(iapGetButton ? iapGetButton->transform()->position()
                                                                         : Engine::Vector3(0.0f));
  } else if (!managerData) {
    Engine::Log::Error("Something went wrong.. ManagerData is null in ManagerOffer.", this);
  } else if (auto* store = ::Core::IAP::IAPProvider::Instance) {
    const std::string product = managerData->productData.id;
    Engine::Ptr<ManagerOfferUI> self(this);
    // The store answers through this callback, and the window may be gone by then. A failed
    // purchase leaves the offer open for another try.
    store->BuyProductById(product, [self](bool success) {
      if (!success || !self) return;
      auto callback = self->onSelectedCallback;
      if (callback) callback(ManagerType::Permanently, nullptr, false);
      ManagerUIProvider::Hide();
    });
  }
  ::Core::UI::RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

void ManagerOfferUI::OnCloseButtonPressed() {
  // Closing does not call the selection callback, so no hire is reported from here.
  ManagerUIProvider::Hide();
  ::Core::UI::RvOfferButtons::PlayClick();
}

}  // namespace Core::UI::Managers
