#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::ConsumableItems::MonowheelConsumableItem;

Engine::UI::RectTransform* RvSpeedBoostUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void RvSpeedBoostUI::ManualAwake() {
  if (applyButton) applyButton->onClick.AddListener(this, &RvSpeedBoostUI::ApplyButton_OnClick);
  if (gemApplyButton) gemApplyButton->onClick.AddListener(this, &RvSpeedBoostUI::GemApplyButton_OnClick);
  if (itemApplyButton) itemApplyButton->onClick.AddListener(this, &RvSpeedBoostUI::ItemApplyButton_OnClick);
  if (closeButton) closeButton->onClick.AddListener(this, &RvSpeedBoostUI::CloseButton_OnClick);
  if (content) content->SetActive(false);
}

void RvSpeedBoostUI::Init(float speed, float seconds, std::function<void(bool)> callback) {
  onRvCallback = std::move(callback);
  speedMultiplier = speed;
  timerTime = seconds;
  FindOwnedItem();
  if (monoWheel_ConsumableItem) timerTime = monoWheel_ConsumableItem->Duration_seconds();
  Redraw();
}

// The longest owned ride; equal ones keep the inventory's order.
void RvSpeedBoostUI::FindOwnedItem() {
  monoWheel_ConsumableItem = nullptr;
  std::vector<MonowheelConsumableItem*> owned;
  for (const auto& entry : ConsumableItemsDataStore::GetItemsByType<MonowheelConsumableItem>())
    if (entry.second > 0) owned.push_back(entry.first);
  std::stable_sort(owned.begin(), owned.end(), [](MonowheelConsumableItem* a, MonowheelConsumableItem* b) {
    return a->Duration_seconds() > b->Duration_seconds();
  });
  if (!owned.empty()) monoWheel_ConsumableItem = owned.front();
}

void RvSpeedBoostUI::Redraw() {
  if (speedText) speedText->SetText(Engine::Format(speedTextFormat, Engine::Format("{0:P0}", speedMultiplier)));
  const int total = static_cast<int>(std::floor(timerTime));
  if (timerText) timerText->SetText(Engine::Format("{0}:{1:00}", total / 60, total % 60));
}

void RvSpeedBoostUI::SetupButtons() {
  RvOfferButtons::SetupButtons(applyButton.get(), gemApplyButton.get(), rvButtonSavedPosition);
  const bool hasItem = monoWheel_ConsumableItem != nullptr;
  if (itemApplyButton && applyButton) {
    itemApplyButton->transform()->SetLocalPosition(applyButton->transform()->localPosition());
    itemApplyButton->gameObject()->SetActive(hasItem);
  }
  if (applyButton) applyButton->gameObject()->SetActive(!hasItem);
}

void RvSpeedBoostUI::Show() {
  isDisplayed = true;
  SetupButtons();
  if (content) content->SetActive(true);
  if (!monoWheel_ConsumableItem) Orvanta::RewardedButtonActive(kPlacement);
}

void RvSpeedBoostUI::Hide() {
  if (!isDisplayed) return;
  isDisplayed = false;
  if (content) content->SetActive(false);
}

void RvSpeedBoostUI::Grant(const std::function<void(bool)>& callback) {
  if (callback) callback(true);
  Providers::SpeedBoostOfferUIProvider::Hide();
}

void RvSpeedBoostUI::ApplyButton_OnClick() {
  auto callback = onRvCallback;
  RvOfferButtons::TryShowRewarded(kPlacement, applyButton.get(), [callback](bool earned) {
    if (earned) Grant(callback);
  });
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

void RvSpeedBoostUI::GemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  RvOfferButtons::PayGemsOrOffer(kPlacement, [callback = onRvCallback] { Grant(callback); });
}

void RvSpeedBoostUI::ItemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  if (!monoWheel_ConsumableItem) return;
  ConsumableItemsDataStore::Remove(monoWheel_ConsumableItem, 1, "");
  auto callback = onRvCallback;
  Providers::SpeedBoostOfferUIProvider::Hide();
  if (callback) callback(true);
}

void RvSpeedBoostUI::CloseButton_OnClick() {
  Providers::SpeedBoostOfferUIProvider::Hide();
  RvOfferButtons::PlayClick();
}

}  // namespace Core::UI
