#include "app/autopilot/WindowTapper.h"

#include "app/autopilot/SceneIndex.h"

#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/devices/AdMediation.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferUIProvider.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/LeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"

namespace App {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::BusinessVisualSelectionUIProvider;
using Core::UI::Providers::LevelUpsUIProvider;
using Core::UI::Providers::NewbieOfferUIProvider;
using Core::UI::Providers::StuffVisualSelectionUIProvider;

WindowTapper::WindowTapper(Engine::World& world) : world(world) {
  moneyReward = RvMoneyBoost::OnRewardReceived.Add([this](RvMoneyBoost* boost) {
    outcomes.push_back(boost ? "money boost reward paid: " + std::to_string(boost->totalMoneyAmount) + " money"
                             : "money boost reward paid");
  });
  speedReward = RvSpeedBoost::OnRewardReceived.Add([this](RvSpeedBoost* boost) {
    outcomes.push_back("speed boost reward paid: " + std::to_string(boost ? boost->timer : 0) + " s of monowheel ride");
  });
  // The community module's and the rate popup's windows are looked for once the game says they come.
  namespace Community = Kestrow::OrvantaExternals::Discord;
  communityShowSubscriptions[0] = Community::DiscordEvents::OnShowWindowWithDelay.Add([this] { communityRoot.announced = true; });
  communityShowSubscriptions[1] = Community::DiscordEvents::OnShowWindowImmediately.Add([this] { communityRoot.announced = true; });
  rateShowSubscription = Kestrow::Features::RatePopup::RatePopupController::OnRatePopupShown.Add([this] { ratePopupRoot.announced = true; });
}

WindowTapper::~WindowTapper() {
  namespace Community = Kestrow::OrvantaExternals::Discord;
  Community::DiscordEvents::OnShowWindowWithDelay.Remove(communityShowSubscriptions[0]);
  Community::DiscordEvents::OnShowWindowImmediately.Remove(communityShowSubscriptions[1]);
  Kestrow::Features::RatePopup::RatePopupController::OnRatePopupShown.Remove(rateShowSubscription);
  RvMoneyBoost::OnRewardReceived.Remove(moneyReward);
  RvSpeedBoost::OnRewardReceived.Remove(speedReward);
  auto* service = Core::IAP::IAPProvider::Instance;
  if (service && service == purchaseService) {
    service->OnProductPurchased.Remove(purchasedSubscription);
    service->OnProductPurchaseFailed.Remove(failedSubscription);
  }
}

bool WindowTapper::AnswerBoost(double now, const std::function<void(const std::string&)>& print) {
  using Core::UI::Providers::NoRvAvailableWarningUIProvider;
  using Core::UI::Providers::RvMoneyBoostUIProvider;
  using Core::UI::Providers::SpeedBoostOfferUIProvider;
  auto* money = RvMoneyBoostUIProvider::Instance ? RvMoneyBoostUIProvider::Instance->spawnedRvMoneyBoostUI.get() : nullptr;
  auto* speed = SpeedBoostOfferUIProvider::Instance ? SpeedBoostOfferUIProvider::Instance->spawnedRvSpeedBoostUI.get() : nullptr;
  const bool speedShown = speed && speed->isDisplayed;
  IncomeOffer offer{nullptr, false, nullptr, nullptr};
  if (money && money->IsShown()) offer = {"the money boost", true, money->closeButton.get(), money->applyButton.get()};
  else if (speedShown) offer = {"the speed boost", true, speed->closeButton.get(), speed->applyButton.get()};
  else offer = ShownIncomeOffer();
  if (!offer.shown) {
    boostShownSince = -1.0;
    videoTappedAt = -1.0;
    return false;
  }
  if (boostShownSince < 0.0) boostShownSince = now;
  if (now - boostShownSince < kReadTime || now < nextTap) return true;
  const std::string name = offer.name;
  Engine::UI::Button* close = offer.close;
  if (videoTappedAt >= 0.0) {
    // The advert plays; the offer closes itself once it has paid.
    const bool noVideo = NoRvAvailableWarningUIProvider::Instance && NoRvAvailableWarningUIProvider::Instance->spawnedNoRvAvailableWarning;
    if (!noVideo && now - videoTappedAt < kAdvertPatience) return true;
    if (print) print(noVideo ? "no video available for " + name : "no reward came for " + name);
    nextTap = now + kTapInterval;
    TapButton(close, "close on " + name, print);
    return true;
  }
  nextTap = now + kTapInterval;
  if (!watchAdverts) {
    TapButton(close, "close on " + name, print);
    return true;
  }
  Engine::UI::Button* video = offer.video;
  std::string what = "the video button on " + name;
  if (speedShown && speed->monoWheel_ConsumableItem) {
    video = speed->itemApplyButton.get();
    what = "the monowheel item on " + name;
  }
  if (TapButton(video, what, print)) videoTappedAt = now;
  return true;
}

// ---- The idle-income, income-boost and VIP windows, answered as the boosts are.

WindowTapper::IncomeOffer WindowTapper::ShownIncomeOffer() {
  using Core::UI::Providers::IdleIncomeOfferUIProvider;
  using Core::UI::Providers::IncomeBoostOfferUIProvider;
  using Core::UI::Providers::VIPActorOfferUIProvider;
  auto* idle = IdleIncomeOfferUIProvider::Instance ? IdleIncomeOfferUIProvider::Instance->spawnedRvIdleIncomeUI.get() : nullptr;
  if (idle && idle->isDisplayed) return {"the idle income", true, idle->closeButton.get(), idle->applyButton.get()};
  auto* boost = IncomeBoostOfferUIProvider::Instance ? IncomeBoostOfferUIProvider::Instance->spawnedUI.get() : nullptr;
  if (boost && boost->content && boost->content->activeSelf())
    return {"the income boost", true, boost->closeButton.get(), boost->applyButton.get()};
  auto* vip = VIPActorOfferUIProvider::Instance ? VIPActorOfferUIProvider::Instance->spawnedVIPActorUI.get() : nullptr;
  if (vip && vip->IsShown()) return {"the VIP visitor", true, vip->closeButton.get(), vip->applyButton.get()};
  return {nullptr, false, nullptr, nullptr};
}

bool WindowTapper::AnswerAdvert(const std::function<void(const std::string&)>& print) {
  using Engine::Devices::AdMediation;
  const auto close = AdMediation::CloseButton();
  if (!close) {
    advertTapAt = -1.0;
    return AdMediation::FullScreenShowing();
  }
  // Adverts run in real time, whatever the game's clock does meanwhile.
  const double now = world.time().realtimeSinceStartup;
  if (advertTapAt < 0.0) advertTapAt = now + kAdvertCloseDelay;
  if (now < advertTapAt) return true;
  advertTapAt = now + kAdvertCloseDelay;
  Engine::InputInjector(world).Tap(close->center());
  if (print) print("taps close on the advert");
  return true;
}

namespace {

// Where on the screen a tap at the button's centre lands.
std::optional<Engine::Vector2> ScreenPointOf(const Engine::UI::Button& button) {
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(button.transform());
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Engine::Vector2 point(centre.x, centre.y);
  if (auto canvas = button.GetComponentInParent<Engine::UI::Canvas>();
      canvas && canvas->renderMode() == Engine::UI::RenderMode::WorldSpace) {
    Engine::Ptr<Engine::Camera> camera = canvas->worldCamera();
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    point = Engine::UI::RectTransformUtility::WorldToScreenPoint(camera.get(), centre);
  }
  return point;
}

// What a tap at the point reaches first, if anything.
Engine::GameObject* TopAt(const Engine::Vector2& point) {
  const auto hits = Engine::UI::EventSystem::RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool Under(const Engine::GameObject& object, const Engine::Transform* parent) {
  for (const Engine::Transform* t = object.transform(); t; t = t->parent())
    if (t == parent) return true;
  return false;
}

}  // namespace

std::optional<Engine::Vector2> WindowTapper::TapPoint(const Engine::UI::Button& button) {
  if (!button.isActiveAndEnabled()) return std::nullopt;
  const auto point = ScreenPointOf(button);
  if (!point) return std::nullopt;
  // Only a tap the event system routes to the button counts; something drawn over it would take it.
  auto* top = TopAt(*point);
  if (!top || !Under(*top, button.transform())) return std::nullopt;
  return point;
}

bool WindowTapper::CoveredByAnotherWindow(const Engine::UI::Button& button) {
  if (!button.isActiveAndEnabled()) return false;
  const auto point = ScreenPointOf(button);
  if (!point) return false;
  auto* top = TopAt(*point);
  // The button's own window (its panel and what the panel holds) covering it is that window's affair.
  return top && !Under(*top, button.transform()->parent() ? button.transform()->parent() : button.transform());
}

std::string WindowTapper::HoldReason() const {
  if (holding.empty()) return "";
  return holding + " holds the player" + (untappable.empty() ? "" : "; " + untappable);
}

bool WindowTapper::TapButton(Engine::UI::Button* button, const std::string& what,
                             const std::function<void(const std::string&)>& print) {
  if (!button || !button->isActiveAndEnabled()) {
    untappable = what + " is not on the screen";
    return false;
  }
  if (const auto point = TapPoint(*button)) {
    Engine::InputInjector(world).Tap(*point);
    if (print) print("taps " + what);
    untappable.clear();
    return true;
  }
  // Something drawn over it takes the tap (a window fading out), or nothing of it is drawn: a player
  // waits, and so does the autopilot; the reason is kept for when the wait grows long.
  untappable = what + " cannot be tapped: " + CoverOf(*button);
  return false;
}

std::string WindowTapper::CoverOf(const Engine::UI::Button& button) {
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(button.transform());
  if (!rect) return "it has no place on the screen";
  const auto corners = rect->GetWorldCorners();
  const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const auto hits = Engine::UI::EventSystem::RaycastAll(Engine::Vector2(centre.x, centre.y));
  if (hits.empty() || !hits.front().gameObject) return "nothing of it is drawn";
  for (Engine::Transform* t = button.transform(); t; t = t->parent())
    if (t == hits.front().gameObject->transform()) return "nothing of it is drawn over " + t->gameObject()->name();
  return "covered by " + hits.front().gameObject->name();
}

void WindowTapper::HearPurchases() {
  auto* service = Core::IAP::IAPProvider::Instance;
  if (!service || service == purchaseService) return;
  purchaseService = service;
  purchasedSubscription = service->OnProductPurchased.Add(
      [this](const Core::IAP::IAPProductData& product) { outcomes.push_back("purchase of " + product.id + " completed"); });
  failedSubscription = service->OnProductPurchaseFailed.Add(
      [this](const Core::IAP::IAPProductData& product) { outcomes.push_back("purchase of " + product.id + " failed"); });
}

bool WindowTapper::AnswerOffer(double now, const std::function<void(const std::string&)>& print) {
  auto* offer = NewbieOfferUIProvider::Instance ? NewbieOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  if (!offer || !offer->IsShown()) {
    offerShownSince = -1.0;
    offerPurchaseTapped = false;
    return false;
  }
  // Another window drawn over it (the no-ads offer) is answered first.
  if (offer->closeButton && CoveredByAnotherWindow(*offer->closeButton) && offer->purchaseButton &&
      CoveredByAnotherWindow(*offer->purchaseButton))
    return false;
  if (offerShownSince < 0.0) offerShownSince = now;
  if (now - offerShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  // A bought pack disables the button until the window closes itself.
  if (!offer->purchaseButton || !offer->purchaseButton->interactable()) return true;
  if (buyOffers && !offerPurchaseTapped) {
    offerPurchaseTapped = TapButton(offer->purchaseButton.get(), "purchase on the newbie offer", print);
    // The store's answer comes before the next look at the window.
    nextTap = now + kReadTime;
    return true;
  }
  TapButton(offer->closeButton.get(), "close on the newbie offer", print);
  return true;
}

Engine::Ptr<Engine::GameObject> WindowTapper::Kept(KeptObject& kept, const char* name, double now) {
  if (kept.object || !kept.announced || now < kept.lookAgainAt) return kept.object;
  kept.lookAgainAt = now + kTapInterval;
  kept.object = world.Find(name);
  kept.announced = !kept.object;
  return kept.object;
}

bool WindowTapper::AnswerCrossPromo(const std::function<void(const std::string&)>& print) {
  using Kestrow::OrvantaExternals::CrossPromo::CrossPromoManager;
  using Kestrow::OrvantaExternals::CrossPromo::CrossPromoUI;
  // The manager's window is looked up once per manager.
  if (!CrossPromoManager::instance) return AnswerPromotionWindow(nullptr, "", promotionShownSince, print);
  if (crossPromoManager != CrossPromoManager::instance.get()) {
    crossPromoManager = CrossPromoManager::instance.get();
    crossPromoWindow = CrossPromoManager::instance->gameObject()->GetComponentInChildren<CrossPromoUI>(true);
  }
  auto window = crossPromoWindow;
  return AnswerPromotionWindow(window.get(), "close on the cross-promotion window", promotionShownSince, print);
}

// The promotion and community modules' windows pause the game: nothing else is answered while
// one is up; it is read, then closed once its close button shows. The game's clock stands still
// under them, so the reading and the taps are timed on the real clock, as a player's are.
bool WindowTapper::AnswerPromotionWindow(Kestrow::OrvantaExternals::CrossPromo::PromotionWindow* window,
                                         const std::string& what, double& shownSince,
                                         const std::function<void(const std::string&)>& print) {
  if (!answerPromotions || !window || !window->content || !window->content->gameObject()->activeInHierarchy()) {
    shownSince = -1.0;
    return false;
  }
  const double now = world.time().realtimeSinceStartup;
  if (shownSince < 0.0) shownSince = now;
  if (now - shownSince < kReadTime || now < promotionTapAt) return true;
  if (!window->closeButton || !window->closeButton->gameObject()->activeInHierarchy()) return true;
  promotionTapAt = now + kTapInterval;
  TapButton(window->closeButton.get(), what, print);
  return true;
}

bool WindowTapper::AnswerCommunityModule(const std::function<void(const std::string&)>& print) {
  namespace Community = Kestrow::OrvantaExternals::Discord;
  // Its window stops the game's clock, so the look for it is timed on the real clock.
  auto root = Kept(communityRoot, Community::DiscordManager::kInstanceName, world.time().realtimeSinceStartup);
  auto window = root ? root->GetComponentInChildren<Community::DiscordUI>(true) : Engine::Ptr<Community::DiscordUI>();
  return AnswerPromotionWindow(window.get(), "close on the community window", communityModuleShownSince, print);
}

// The five-star rate popup: read, then "not now".
bool WindowTapper::AnswerRatePopup(double now, const std::function<void(const std::string&)>& print) {
  using Kestrow::Features::RatePopup::CustomRatePopupUI;
  auto root = Kept(ratePopupRoot, Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName, now);
  auto popup = root ? root->GetComponent<CustomRatePopupUI>() : Engine::Ptr<CustomRatePopupUI>();
  if (!answerPromotions || !popup || !popup->canvasGroup || !popup->canvasGroup->interactable()) {
    rateShownSince = -1.0;
    return false;
  }
  if (rateShownSince < 0.0) rateShownSince = now;
  if (now - rateShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  TapButton(popup->cancelButton.get(), "not now on the rate popup", print);
  return true;
}

bool WindowTapper::AnswerCommunity(double now, const std::function<void(const std::string&)>& print) {
  auto* provider = Core::UI::Providers::DiscordUIProvider::Instance;
  auto* popup = provider ? provider->spawnedDiscordPopup.get() : nullptr;
  if (!popup || !popup->content || !popup->content->gameObject()->activeInHierarchy()) {
    communityShownSince = -1.0;
    return false;
  }
  if (communityShownSince < 0.0) communityShownSince = now;
  if (now - communityShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  TapButton(popup->exitBtn.get(), "exit on the community popup", print);
  return true;
}

// ---- The leaderboard's windows.

bool WindowTapper::AnswerLeaderboard(double now, const std::function<void(const std::string&)>& print) {
  namespace LB = Features::Leaderboard;
  auto* service = Infrastructure::Services::Service::Find<LB::Foundation::Core::LeaderboardService>();
  if (!service) return false;
  for (auto* creatorBase : service->allCreators) {
    auto* creator = dynamic_cast<LB::ConsumableItems::LeaderboardConsumableItemsCreator*>(creatorBase);
    if (!creator) continue;
    auto* reward = creator->spawnedRewardUI.get();
    const bool rewardShown = reward && reward->canvasGroup && reward->canvasGroup->gameObject()->activeInHierarchy() &&
                             reward->collectButton && reward->collectButton->interactable();
    auto* main = creator->spawnedConsumableItemMainUI.get();
    const bool mainShown = main && main->IsOpen();
    if (!rewardShown && !mainShown) continue;
    // The first-show animation holds the player too; the window is read once it has played.
    if (!rewardShown && main->IsAnimating()) {
      leaderboardShownSince = -1.0;
      return true;
    }
    if (leaderboardShownSince < 0.0) leaderboardShownSince = now;
    if (now - leaderboardShownSince < kReadTime || now < nextTap) return true;
    nextTap = now + kTapInterval;
    leaderboardShownSince = -1.0;
    if (rewardShown) {
      const bool paid = reward->collectButton->gameObject()->activeSelf();
      TapButton(paid ? reward->collectButton.get() : reward->continueButton.get(),
                std::string(paid ? "collect" : "continue") + " on the leaderboard reward (place " + std::to_string(creator->PlayerPlace()) + ")",
                print);
    } else {
      TapButton(main->closeButton.get(), "close on the leaderboard", print);
    }
    return true;
  }
  leaderboardShownSince = -1.0;
  return false;
}

bool WindowTapper::AnswerShop(double now, const std::function<void(const std::string&)>& print) {
  auto* provider = Core::UI::Providers::ShopUIProvider::Instance;
  auto* shop = provider ? provider->spawnedShopUI.get() : nullptr;
  if (!shop || !shop->IsDisplayed()) {
    shopShownSince = -1.0;
    shopPurchaseTapped = shopCloseTapped = false;
    return false;
  }
  // Closing: it fades out.
  if (shopCloseTapped) return true;
  if (shopShownSince < 0.0) shopShownSince = now;
  if (now - shopShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  if (buyOffers && !shopPurchaseTapped) {
    shopPurchaseTapped = true;
    // The first pack the store sells: the gem row's first card that is no free-gems card.
    for (const auto& bar : shop->currencyItemBars)
      for (size_t i = 0; bar && i < bar->shopItems.size(); ++i) {
        auto& card = bar->shopItems[i];
        if (!card || i >= bar->productsData.size() || !dynamic_cast<Core::IAP::IAPProductData*>(bar->productsData[i].get()) ||
            dynamic_cast<Core::UI::Shop::Currency_ShopItemUI_Rv*>(card.get()))
          continue;
        TapButton(card->purchaseButton.get(), "purchase of " + bar->productsData[i]->name() + " in the shop", print);
        nextTap = now + kReadTime;
        return true;
      }
  }
  shopCloseTapped = TapButton(shop->closeButton.get(), "close on the shop", print);
  return true;
}

bool WindowTapper::AnswerBuyWindow(bool shown, Engine::UI::Button* purchase, Engine::UI::Button* close,
                                   const std::string& name, BuyWindowState& state, double now,
                                   const std::function<void(const std::string&)>& print) {
  if (!shown) {
    state = {};
    return false;
  }
  // Another window drawn over this one takes the taps: it is answered first, as a player answers
  // the window on top.
  if (close && CoveredByAnotherWindow(*close)) return false;
  if (state.shownSince < 0.0) state.shownSince = now;
  if (now - state.shownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  if (buyOffers && !state.purchaseTapped && purchase && purchase->isActiveAndEnabled()) {
    state.purchaseTapped = TapButton(purchase, "purchase on " + name, print);
    // The store's answer comes before the next look at the window.
    nextTap = now + kReadTime;
    return true;
  }
  TapButton(close, "close on " + name, print);
  return true;
}

bool WindowTapper::AnswerNoAdsAndPiggyBank(double now, const std::function<void(const std::string&)>& print) {
  using Core::UI::Providers::NoAdsOfferUIProvider;
  using Core::UI::Providers::PiggyBankUIProvider;
  auto* noAds = NoAdsOfferUIProvider::Instance ? NoAdsOfferUIProvider::Instance->spawnedOfferUI.get() : nullptr;
  if (AnswerBuyWindow(noAds && noAds->IsShown(), noAds ? noAds->purchaseButton.get() : nullptr,
                      noAds ? noAds->closeButton.get() : nullptr, "the no-ads offer", noAdsWindow, now, print))
    return true;
  auto* piggy = PiggyBankUIProvider::Instance ? PiggyBankUIProvider::Instance->spawnedPiggyBankUI.get() : nullptr;
  if (!piggy) {
    piggyWindow = {};
    return false;
  }
  // The bought pig breaks in taps; the window goes once it is broken.
  if (auto* bought = piggy->piggyBankBoughtUI.get(); bought && bought->clickCatcher && bought->clickCatcher->isActiveAndEnabled()) {
    if (now < nextTap) return true;
    nextTap = now + kTapInterval;
    TapButton(bought->clickCatcher.get(), "the broken piggy bank", print);
    return true;
  }
  const bool shown = piggy->closeButton && piggy->closeButton->isActiveAndEnabled();
  return AnswerBuyWindow(shown, piggy->buyButton.get(), piggy->closeButton.get(), "the piggy bank", piggyWindow, now, print);
}

bool WindowTapper::AnswerStagedOffers(double now, const std::function<void(const std::string&)>& print) {
  auto answer = [&](Core::Offers::UI::StagedOfferUI* window, const std::string& name, BuyWindowState& state) {
    const bool shown = window && window->IsShown();
    auto* current = shown && !window->itemsBars.empty() && window->itemsBars.front() ? window->itemsBars.front().get() : nullptr;
    return AnswerBuyWindow(shown, current ? current->purchaseButton.get() : nullptr,
                           shown ? window->closeButton.get() : nullptr, name, state, now, print);
  };
  using Core::Offers::UI::LineOfferUIProvider;
  using Core::Offers::UI::SnakeOfferUIProvider;
  if (answer(SnakeOfferUIProvider::Instance ? SnakeOfferUIProvider::Instance->spawnedOffer.get() : nullptr,
             "the snake offer", snakeWindow))
    return true;
  return answer(LineOfferUIProvider::Instance ? LineOfferUIProvider::Instance->spawnedOffer.get() : nullptr,
                "the line offer", lineWindow);
}

bool WindowTapper::AnswerOfferFamilies(double now, const std::function<void(const std::string&)>& print) {
  using Core::Offers::GenericOfferUIProvider;
  using Core::Offers::OneTimeOfferUIProvider;
  using Core::Offers::PickOneOfferUIProvider;
  auto* pickOne = PickOneOfferUIProvider::Instance ? PickOneOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  auto* firstBar = pickOne && !pickOne->bars.empty() && pickOne->bars.front() ? pickOne->bars.front().get() : nullptr;
  // A bought window disables its button and closes itself shortly: it is left to do so.
  const auto closesItself = [](bool shown, Engine::UI::Button* purchase) {
    return shown && purchase && !purchase->interactable();
  };
  if (closesItself(pickOne && pickOne->IsShown(), firstBar ? firstBar->purchaseButton.get() : nullptr)) return true;
  if (AnswerBuyWindow(pickOne && pickOne->IsShown(), firstBar ? firstBar->purchaseButton.get() : nullptr,
                      pickOne ? pickOne->closeButton.get() : nullptr, "the pick-one offer", pickOneWindow, now, print))
    return true;
  auto* oneTime = OneTimeOfferUIProvider::Instance;
  // The warning covers the window it came from: it is answered first.
  for (auto [window, state, name] : {std::tuple<Core::Offers::OfferBundleWindow*, BuyWindowState*, const char*>{
                                         oneTime ? oneTime->spawnedWarning.get() : nullptr, &oneTimeWarning, "the one-time offer's warning"},
                                     {oneTime ? oneTime->spawnedOffer.get() : nullptr, &oneTimeWindow, "the one-time offer"},
                                     {GenericOfferUIProvider::Instance ? GenericOfferUIProvider::Instance->spawnedOffer.get() : nullptr,
                                      &genericWindow, "the generic offer"}}) {
    if (window && closesItself(window->IsShown(), window->purchaseButton.get())) return true;
    if (AnswerBuyWindow(window && window->IsShown(), window ? window->purchaseButton.get() : nullptr,
                        window ? window->closeButton.get() : nullptr, name, *state, now, print))
      return true;
  }
  return false;
}

bool WindowTapper::AnswerManager(double now, const std::function<void(const std::string&)>& print) {
  using Core::UI::Providers::ManagerUIProvider;
  auto* offer = ManagerUIProvider::Instance ? ManagerUIProvider::Instance->spawnedmanagerOfferUi.get() : nullptr;
  if (!offer || !offer->IsShown()) {
    managerShownSince = -1.0;
    return false;
  }
  if (managerShownSince < 0.0) managerShownSince = now;
  if (now - managerShownSince < kReadTime || now < nextTap) return true;
  // A person takes the hire that costs nothing and turns down the rest, once the window has come in.
  auto* get = offer->freeGetButton ? offer->freeGetButton->getButton.get() : nullptr;
  auto* button = offer->isFreeManager ? get : offer->closeButton.get();
  if (!button || !button->IsInteractable()) return true;
  if (offer->freeGetButton && offer->freeGetButton->transform()->localScale().y < 1.0f) return true;
  nextTap = now + kTapInterval;
  TapButton(button, offer->isFreeManager ? "the free hire on the manager offer" : "close on the manager offer", print);
  return true;
}

bool WindowTapper::AnswerAssistantSelection(double now, const std::function<void(const std::string&)>& print) {
  auto* provider = Core::UI::Providers::AssistantSelectionUIProvider::Instance;
  auto* window = provider ? provider->spawnedAssistantSelectionUI.get() : nullptr;
  if (!window || !window->IsShown()) {
    assistantShownSince = -1.0;
    return false;
  }
  if (assistantShownSince < 0.0) assistantShownSince = now;
  if (now - assistantShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  TapButton(window->commonApplyButton.get(), "hire on the assistant selection", print);
  return true;
}

bool WindowTapper::AnswerNaming(double now, const std::function<void(const std::string&)>& print) {
  auto* provider = Core::UI::Providers::BusinessNameUIProvider::Instance;
  auto* window = provider ? provider->spawnedBusinessNameUI.get() : nullptr;
  if (!window || !window->IsShown()) {
    namingShownSince = -1.0;
    return false;
  }
  if (namingShownSince < 0.0) namingShownSince = now;
  if (now - namingShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  TapButton(window->applyButton.get(), "apply on the business name", print);
  return true;
}

bool WindowTapper::AnswerIncomeWindows(double now, const std::function<void(const std::string&)>& print) {
  using Core::UI::Providers::DemandEnergyRestoreOfferProvider;
  using Core::UI::Providers::OfflineIncomeUIProvider;
  auto* offline = OfflineIncomeUIProvider::Instance ? OfflineIncomeUIProvider::Instance->spawnedOfflineIncomeUI.get() : nullptr;
  const bool offlineShown = offline && offline->content && offline->content->gameObject()->activeSelf();
  auto* restore = DemandEnergyRestoreOfferProvider::Instance
                      ? DemandEnergyRestoreOfferProvider::Instance->spawnedDemandEnergyRestoreOfferUI.get()
                      : nullptr;
  const bool restoreShown = restore && restore->content && restore->content->gameObject()->activeSelf();
  if (!offlineShown && !restoreShown) {
    incomeShownSince = -1.0;
    return false;
  }
  if (incomeShownSince < 0.0) incomeShownSince = now;
  if (now - incomeShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  if (offlineShown) {
    // The money earned away, for free.
    auto* bar = offline->BarOf(Core::Offers::OfflineIncomeItemType::Free);
    TapButton(bar ? bar->button.get() : nullptr, "free on the offline income", print);
    return true;
  }
  // The first energy offer's free grant; later ones are waited out.
  TapButton(restore->IsTutorial() ? restore->tutorialConsumableItemButton.get() : restore->continueWaitingButton.get(),
            restore->IsTutorial() ? "free energy on the restore offer" : "continue waiting on the restore offer", print);
  return true;
}

namespace {

Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI* ShownBusinessStyleWindow() {
  auto* provider = BusinessVisualSelectionUIProvider::Instance;
  auto* window = provider ? provider->spawnedBusinessVisualSelectionUI.get() : nullptr;
  return window && window->IsShown() ? window : nullptr;
}

}  // namespace

bool WindowTapper::AnswerBuildTimer(double now, const std::function<void(const std::string&)>& print) {
  // The scene is searched twice a second, not every frame.
  if (now < nextTap || now < buildTimerCheckAt) return false;
  buildTimerCheckAt = now + kTapInterval;
  auto camera = Engine::Camera::main();
  if (!camera) return false;
  const SceneIndex looked = scene ? SceneIndex{} : SceneIndex::OfScene();
  for (const auto& panel : (scene ? *scene : looked).buildTimers) {
    if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
    auto* apply = panel->applyButtonRaycastTrigger.get();
    // The trigger is on only once the build is over and the button has grown in.
    if (!apply || !apply->isActiveAndEnabled()) continue;
    const Engine::Vector3 point = camera->WorldToScreenPoint(apply->transform()->position());
    Engine::InputInjector(world).Tap(Engine::Vector2(point.x, point.y));
    Engine::Transform* part = panel->transform()->parent();
    if (print) print("taps apply on the build timer of " + (part ? part->gameObject()->name() : panel->gameObject()->name()));
    nextTap = now + kTapInterval;
    return true;
  }
  return false;
}

bool WindowTapper::AnswerTutorialOverlay(double now, const std::function<void(const std::string&)>& print) {
  using Core::UI::Providers::BusinessTaskUIProvider;
  using Core::UI::Providers::TutorialUnmaskUIProvider;
  auto* overlay = TutorialUnmaskUIProvider::Window();
  if (!overlay || !TutorialUnmaskUIProvider::IsDisplayed() || !overlay->target) {
    overlayShownSince = -1.0;
    overlayTapped = false;
    return false;
  }
  if (overlayTapped) return false;
  const Engine::UI::RectTransform& frame = *overlay->target;
  auto uncovered = [&frame](const Engine::UI::Button& button) {
    const auto point = TapPoint(button);
    return point && Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(frame, *point);
  };
  Engine::UI::Button* control = nullptr;
  auto* panel = BusinessTaskUIProvider::Instance ? BusinessTaskUIProvider::Instance->businessTaskUI.get() : nullptr;
  if (panel && BusinessTaskUIProvider::IsShowed() && panel->showtaskButton && uncovered(*panel->showtaskButton)) {
    control = panel->showtaskButton.get();
  } else {
    const SceneIndex looked = scene ? SceneIndex{} : SceneIndex::OfScene();
    for (const auto& button : (scene ? *scene : looked).buttons)
      if (button && button->gameObject()->activeInHierarchy() && uncovered(*button)) {
        control = button.get();
        break;
      }
  }
  if (!control) return false;
  if (overlayShownSince < 0.0) overlayShownSince = now;
  if (now - overlayShownSince < kReadTime || now < nextTap) return true;
  nextTap = now + kTapInterval;
  overlayTapped = TapButton(control, control == (panel ? panel->showtaskButton.get() : nullptr) ? "the business-task panel's show button"
                                                                                             : "the control the tutorial uncovers",
                            print);
  return true;
}

bool WindowTapper::Frame(double now, const std::function<void(const std::string&)>& print) {
  HearPurchases();
  for (const std::string& outcome : outcomes)
    if (print) print(outcome);
  outcomes.clear();
  const bool wasHolding = !holding.empty();
  holding.clear();
  auto held = [&](const char* window) {
    holding = window;
    return true;
  };
  if (AnswerAdvert(print)) return held("a full-screen advert");
  if (AnswerOffer(now, print)) return held("the newbie offer");
  if (AnswerShop(now, print)) return held("the shop");
  if (AnswerNoAdsAndPiggyBank(now, print)) return held("the no-ads offer or the piggy bank");
  if (AnswerStagedOffers(now, print)) return held("the snake or line offer");
  if (AnswerOfferFamilies(now, print)) return held("the pick-one, one-time or generic offer");
  if (AnswerManager(now, print)) return held("the manager offer");
  if (AnswerCrossPromo(print)) return held("the cross-promotion window");
  if (AnswerCommunityModule(print)) return held("the community window");
  if (AnswerRatePopup(now, print)) return held("the rate popup");
  if (AnswerCommunity(now, print)) return held("the community popup");
  if (AnswerLeaderboard(now, print)) return held("the leaderboard");
  if (AnswerAssistantSelection(now, print)) return held("the assistant selection");
  if (AnswerNaming(now, print)) return held("the business name window");
  if (AnswerIncomeWindows(now, print)) return held("the offline income or energy restore offer");
  if (AnswerTutorialOverlay(now, print)) return held("a tutorial overlay");
  const PassTapper::Tap tapPass = [&](Engine::UI::Button* button, const std::string& what) { return TapButton(button, what, print); };
  passes.openTasks = openPassTasks;
  if (passes.Frame(now, tapPass)) return held("a pass window");
  // A wait that has ended leaves no reason behind for the next one.
  if (!wasHolding) untappable.clear();
  // The level-up choice and the completed business block the stick while they show.
  auto* completed = BusinessCompleteUIProvider::Instance ? BusinessCompleteUIProvider::Instance->spawnedUI.get() : nullptr;
  // Fading out it takes no more taps: the chain has already moved on.
  const bool completedShown = completed && completed->IsShown() && completed->content && completed->content->interactable();
  const bool levelUpShown = LevelUpsUIProvider::IsChoiceWindowShowed();
  auto* businessStyle = ShownBusinessStyleWindow();
  const bool styleShown = StuffVisualSelectionUIProvider::IsShowed() || businessStyle;
  if (!styleShown) styleTapped = false;
  if (!completedShown && !levelUpShown && !styleShown) {
    if (AnswerBoost(now, print)) return held("a boost or income offer");
    // The passes' on-screen buttons; the window a tap opens is answered from the next frame on.
    if (now >= nextTap && passes.TapButtons(now, tapPass)) return true;
    // A build timer's apply button is a world button, not a window: tapping it stops nothing.
    AnswerBuildTimer(now, print);
    return false;
  }
  holding = completedShown ? "the completed business" : levelUpShown ? "the level-up choice" : "a style selection";
  // A person reads a popup before answering it; it fades in meanwhile.
  if (completedShown || levelUpShown) {
    if (popupShownSince < 0.0) popupShownSince = now;
    if (now - popupShownSince < kReadTime) return true;
  } else {
    popupShownSince = -1.0;
  }
  if (now < nextTap) return true;
  nextTap = now + kTapInterval;
  if (completedShown) {
    TapButton(completed->applyButton.get(), "apply on the completed business", print);
    popupShownSince = -1.0;
    return true;
  }
  if (levelUpShown) {
    const auto& window = *LevelUpsUIProvider::Instance->spawnedLevelUpModifierUI;
    // Once a card is taken, a tap hurries the count that follows.
    if (auto* animation = window.SelectAnimation(); animation && animation->skipClickCather &&
                                                    animation->skipClickCather->gameObject()->activeInHierarchy()) {
      TapButton(animation->skipClickCather.get(), "the level-up count", print);
      return true;
    }
    for (const auto& [card, modifier] : window.LevelModifiers())
      if (card && card->getButton && card->getButton->interactable() && card->getButton->gameObject()->activeInHierarchy() &&
          !dynamic_cast<const Core::UI::RVLevelUpSelectBar*>(card.get())) {
        TapButton(card->getButton.get(), "the first level-up choice", print);
        popupShownSince = -1.0;
        return true;
      }
    return true;
  }
  if (businessStyle) {
    auto* first = businessStyle->visualBars.empty() ? nullptr : businessStyle->visualBars.front().get();
    if (!styleTapped) {
      styleTapped = TapButton(first ? first->selectButton.get() : nullptr, "first style of the business", print);
    } else {
      TapButton(first ? first->applyButton.get() : nullptr, "apply on the business style", print);
    }
    return true;
  }
  auto* window = StuffVisualSelectionUIProvider::Instance ? StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI.get()
                                                          : nullptr;
  if (!window) return true;
  auto* first = window->visualBars.empty() ? nullptr : window->visualBars.front().get();
  if (!styleTapped) {
    styleTapped = TapButton(first ? first->selectButton.get() : nullptr, "first style", print);
  } else {
    TapButton(first ? first->applyButton.get() : nullptr, "apply", print);
  }
  return true;
}

}  // namespace App
