#include "game/Core/UI/Shop/ShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Offers/NoAds/NoAdsShopOffer.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Shop/IShopRedDotOwner.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Core::UI {

using ::Infrastructure::Services::AudioService;
using Foundation::WindowBlocks;

namespace {

void ForwardRequest(::Core::IAP::ProductData* product, ::Core::Shop::ShopItemData* item, std::function<void(bool)> callback) {
  Providers::ShopUIProvider::InvokePurchaseRequest(product, item, std::move(callback));
}

void FindOwners(Engine::Transform& at, std::vector<Engine::Ptr<Engine::GameObject>>& found) {
  for (const auto& component : at.gameObject()->GetComponents<Engine::Component>())
    if (dynamic_cast<Shop::IShopRedDotOwner*>(component.get())) {
      found.emplace_back(at.gameObject());
      break;
    }
  for (int i = 0; i < at.childCount(); ++i) FindOwners(*at.GetChild(i), found);
}

}  // namespace

ShopUI::~ShopUI() {
  Unsubscribe();
  ReleaseBlocks();
}

Engine::UI::RectTransform* ShopUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void ShopUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (initializationQueue) initializationQueue->ManualAwake();
  redDotOwners.clear();
  for (const auto& go : redDotOwnersEditor) {
    if (!go) continue;
    for (const auto& component : go->GetComponents<Engine::Component>())
      if (auto* owner = dynamic_cast<Shop::IShopRedDotOwner*>(component.get())) {
        redDotOwners.push_back(owner);
        redDotComponents_.push_back(component);
        break;
      }
  }
  if (closeButton) closeButton->onClick.AddListener(this, &ShopUI::CloseButton_OnClick);
  for (const auto& bar : currencyItemBars)
    if (bar) barRequests_.push_back(bar->OnPurchaseRequest.Add(&ForwardRequest));
  if (moneyMultiplierOffer) multiplierRequest_ = moneyMultiplierOffer->OnPurchaseRequest.Add(&ForwardRequest);
  for (auto* owner : redDotOwners)
    redDots_.push_back(owner->OnRedDotSetActive().Add(
        [](bool on) { Providers::ShopUIProvider::OpenButtonUI_OnRedDotStateChange(on); }, this));
  if (content) content->gameObject()->SetActive(false);
}

void ShopUI::Start() {
  if (initializationQueue) initializationQueue->ManualStart();
}

void ShopUI::Unsubscribe() {
  if (!awake_) return;
  if (closeButton) closeButton->onClick.RemoveListener(this, &ShopUI::CloseButton_OnClick);
  for (size_t i = 0; i < barRequests_.size() && i < currencyItemBars.size(); ++i)
    if (currencyItemBars[i]) currencyItemBars[i]->OnPurchaseRequest.Remove(barRequests_[i]);
  barRequests_.clear();
  if (moneyMultiplierOffer && multiplierRequest_) moneyMultiplierOffer->OnPurchaseRequest.Remove(multiplierRequest_);
  multiplierRequest_ = 0;
  // The owners are parts of this window; those already gone took their events with them.
  for (size_t i = 0; i < redDots_.size() && i < redDotOwners.size(); ++i)
    if (redDotComponents_[i]) redDotOwners[i]->OnRedDotSetActive().Remove(redDots_[i]);
  redDots_.clear();
}

void ShopUI::Init() {
  for (const auto& bar : currencyItemBars)
    if (bar) bar->Init();
  if (noAdsOffer) noAdsOffer->Init();
  if (moneyMultiplierOffer) moneyMultiplierOffer->Init();
}

void ShopUI::Show() {
  if (isDisplayed_) return;
  isDisplayed_ = true;
  if (content) {
    content->SetBlocksRaycasts(true);
    ::Extensions::Show(*content, kFadeTime);
  }
  if (blocking_) return;
  blocking_ = true;
  // Counted holds: the shop's release never lifts what another window still holds.
  WindowBlocks::Hold(WindowBlocks::Block::GameSounds, this);
  WindowBlocks::Hold(WindowBlocks::Block::Interstitial, this);
  UIRoot::AddConfiguration(this);
}

void ShopUI::ReleaseBlocks() {
  if (!blocking_) return;
  blocking_ = false;
  WindowBlocks::Release(WindowBlocks::Block::GameSounds, this);
  WindowBlocks::Release(WindowBlocks::Block::Interstitial, this);
  UIRoot::RemoveConfiguration(this);
}

void ShopUI::Hide(std::function<void()> onAnimationEndCallback) {
  if (!isDisplayed_) return;
  ReleaseBlocks();
  auto done = [this, callback = std::move(onAnimationEndCallback)] {
    isDisplayed_ = false;
    if (callback) callback();
  };
  if (content) {
    content->SetBlocksRaycasts(false);
    ::Extensions::Hide(*content, std::move(done), kHideFadeTime, kHideDelay);
  } else {
    done();
  }
}

// The screen is off until its turn comes back, and so is what it holds: a close while it waits
// would otherwise leave the player without input and the game silent for good.
void ShopUI::Interrupted() {
  if (content) content->gameObject()->SetActive(false);
  isDisplayed_ = false;
  ReleaseBlocks();
}

void ShopUI::ShowShopFirstPurchaseBonus() {
  for (const auto& bar : currencyItemBars)
    if (bar) bar->ShowFirstPurchaseBonus();
}

void ShopUI::HideFirstPurchaseBonus() {
  for (const auto& bar : currencyItemBars)
    if (bar) bar->HideFirstPurchaseBonus();
}

void ShopUI::CollectRedDotOwners() {
  redDotOwnersEditor.clear();
  FindOwners(*transform(), redDotOwnersEditor);
}

void ShopUI::CloseButton_OnClick() {
  Providers::ShopUIProvider::OnShopCloseButtonPressed();
  Engine::Haptics::Light();
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

}  // namespace Core::UI
