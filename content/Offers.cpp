#include "content/Offers.h"
#include "content/ItemCards.h"
#include "content/PlayerContent.h"
#include "game/Core/ConsumableItems/SkinConsumableItem.h"
#include "content/Income.h"
#include "content/BattlePass.h"
#include "content/DailyPass.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "content/Businesses.h"
#include "content/HotDogTruckManager.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruckManager.h"
#include "content/Shop.h"
#include "content/StagedOffers.h"
#include "content/UI.h"
#include "content/Leaderboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPBattlePassItem.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Items/IAPNoAdsItem.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferBar.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/UI/Filler/FillerLoadingUI.h"
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Offers/NewbieOfferButton.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Content {

namespace IAP = Core::IAP;
namespace P = Core::UI::Providers;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Devices::StoreProductType;
using Infrastructure::Currencies::CurrencyType;

namespace {

struct Listed {
  const char* id;
  StoreProductType type;
  const char* price;
};

// The store's ids and prices in US dollars; the catalogue below uses the same ids.
constexpr Listed kListing[] = {
    {"Newbie_Offer", StoreProductType::NonConsumable, "4.99"},
    {"Fistful_of_Gems", StoreProductType::Consumable, "1.99"},
    {"Pouch_of_Gems", StoreProductType::Consumable, "4.99"},
    {"Bag_of_Gems", StoreProductType::Consumable, "9.99"},
    {"Sack_of_Gems", StoreProductType::Consumable, "19.99"},
    {"Chest_of_Gems", StoreProductType::Consumable, "49.99"},
    {"Truck_of_Gems", StoreProductType::Consumable, "99.99"},
    {"Business_Pass_Elite", StoreProductType::NonConsumable, "9.99"},
    {"Business_Pass_Premium", StoreProductType::NonConsumable, "19.99"},
    // Pay the offline income and restore energy through their offers' own grants.
    {"Offline_Income", StoreProductType::Consumable, "1.99"},
    {"Energy_Restore", StoreProductType::Consumable, "0.99"},
    // The removal of adverts for good, and the full piggy bank (its controller pays the bank).
    {"NoAds_Offer", StoreProductType::NonConsumable, "2.99"},
    {"Piggy_Bank", StoreProductType::Consumable, "2.99"},
    // The truck's manager for good: the spot reads the bought product (content/HotDogTruckManager.cpp).
    {kTruckManagerProduct, StoreProductType::NonConsumable, "9.99"},
};

// Each pack carries the key of its rank among the six gem keys (the store ids of the second, fourth
// and fifth name their packs otherwise).
struct GemPack {
  const char* id;
  IAP::ProductKey key;
  uint64_t gems;
  bool doubleReward;
};
constexpr GemPack kGemPacks[] = {{"Fistful_of_Gems", IAP::ProductKey::Fistful_of_Gems, 80, true},
                                 {"Pouch_of_Gems", IAP::ProductKey::Pile_of_Gems, 220, true},
                                 {"Bag_of_Gems", IAP::ProductKey::Bag_of_Gems, 480, false},
                                 {"Sack_of_Gems", IAP::ProductKey::Case_of_Gems, 1000, false},
                                 {"Chest_of_Gems", IAP::ProductKey::Safe_of_Gems, 2800, false},
                                 {"Truck_of_Gems", IAP::ProductKey::Truck_of_Gems, 6000, false}};

IAP::IAPProductData& Product(const std::string& id, StoreProductType type) {
  return ContentAssets::Current().Get<IAP::IAPProductData>("IAPProduct_" + id, [&](IAP::IAPProductData& p) {
    p.SetName(id);
    p.id = id;
    p.type = type == StoreProductType::NonConsumable ? 1 : 0;
  });
}

IAP::IAPProductData& GemPackProduct(const GemPack& pack) {
  auto& product = Product(pack.id, StoreProductType::Consumable);
  product.key = pack.key;
  return product;
}

// The pick-one, one-time and generic offers (below).
namespace Family {
std::vector<Listed> ListingRows();
void AddProducts(IAP::IAPProducts& catalogue);
void AddItems(std::vector<Ptr<Core::ConsumableItems::ConsumableItem>>& all);
std::vector<Ptr<IAP::IAPOffer>> Offers();
std::vector<Ptr<Engine::DataAsset>> Providers();
}  // namespace Family

Core::ConsumableItems::CurrencyConsumableItem& NewbieMoney() {
  return ContentAssets::Current().Get<Core::ConsumableItems::CurrencyConsumableItem>("Newbie_Money", [](auto& item) {
    item.uniqueID = "newbie_money";
    item.currency = {CurrencyType::BlueMoney, 5000};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

Core::ConsumableItems::GemCurrencyConsumableItem& NewbieGems() {
  return ContentAssets::Current().Get<Core::ConsumableItems::GemCurrencyConsumableItem>("Newbie_Gems", [](auto& item) {
    item.uniqueID = "newbie_gems";
    item.currency = {CurrencyType::Gem, 100};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

IAP::IAPProductData& NewbieProduct() {
  auto& assets = ContentAssets::Current();
  auto& product = Product("Newbie_Offer", StoreProductType::NonConsumable);
  if (!product.items.empty()) return product;
  product.grade = IAP::IAPGrade::Grade_1;
  product.hasGradeImpact = true;
  auto& money = NewbieMoney();
  auto& gems = NewbieGems();
  auto& pack = assets.Get<IAP::IAPConsumablesItem>("Newbie_Items", [&](IAP::IAPConsumablesItem& item) {
    item.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&money),
                            Ptr<Core::ConsumableItems::ConsumableItem>(&gems)};
  });
  product.items = {Ptr<IAP::IAPItem>(&pack)};
  return product;
}

// ---- The no-ads offer and the piggy bank.

constexpr uint64_t kNoAdsGems = 250;

IAP::IAPProductData& NoAdsProduct() {
  auto& assets = ContentAssets::Current();
  auto& product = Product("NoAds_Offer", StoreProductType::NonConsumable);
  if (!product.items.empty()) return product;
  product.key = IAP::ProductKey::NoAds_Offer;
  auto& removal = assets.Get<IAP::IAPNoAdsItem>("NoAds_Removal");
  auto& gems = assets.Get<IAP::IAPCurrencyItem>("NoAds_Gems", [](IAP::IAPCurrencyItem& i) { i.currency = {CurrencyType::Gem, kNoAdsGems}; });
  product.items = {Ptr<IAP::IAPItem>(&removal), Ptr<IAP::IAPItem>(&gems)};
  return product;
}

IAP::IAPProductData& PiggyBankProduct() {
  auto& product = Product("Piggy_Bank", StoreProductType::Consumable);
  product.key = IAP::ProductKey::Piggy_Bank;
  return product;
}

void FillPiggyBank(Core::PiggyBank::PiggyBankController& bank) { bank.productData = Ptr<IAP::IAPProductData>(&PiggyBankProduct()); }

void FillNoAdsOffer(Core::Offers::NoAdsOffer& offer) { offer.productData = Ptr<IAP::IAPProductData>(&NoAdsProduct()); }

void FillCatalogue(IAP::IAPProducts& catalogue) {
  auto& assets = ContentAssets::Current();
  catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&NewbieProduct()));
  auto& doubled = assets.Get<IAP::IAPDoubleReward>("IAPDoubleReward");
  for (const auto& pack : kGemPacks) {
    auto& product = GemPackProduct(pack);
    auto& item = assets.Get<IAP::IAPCurrencyItem>(std::string("Gems_") + pack.id,
                                                 [&](IAP::IAPCurrencyItem& i) { i.currency = {CurrencyType::Gem, pack.gems}; });
    product.items = {Ptr<IAP::IAPItem>(&item)};
    if (pack.doubleReward) product.extras = {Ptr<IAP::IAPExtra>(&doubled)};
    catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&product));
  }
  const struct {
    const char* id;
    Core::BattlePass::BattlePassType type;
  } passes[] = {{"Business_Pass_Elite", Core::BattlePass::BattlePassType::Elite},
                {"Business_Pass_Premium", Core::BattlePass::BattlePassType::Premium}};
  for (const auto& pass : passes) {
    auto& product = Product(pass.id, StoreProductType::NonConsumable);
    auto& item = assets.Get<IAP::IAPBattlePassItem>(std::string("Pass_") + pass.id,
                                                   [&](IAP::IAPBattlePassItem& i) { i.passType = pass.type; });
    product.items = {Ptr<IAP::IAPItem>(&item)};
    catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&product));
  }
  // No items of their own: the offers that sell them grant what they pay.
  for (const char* id : {kOfflineIncomeProductId, kEnergyRestoreProductId})
    catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&Product(id, StoreProductType::Consumable)));
  catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&NoAdsProduct()));
  catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&PiggyBankProduct()));
  catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&TruckManagerProduct()));
  // The shop's income multipliers (content/Shop.cpp).
  for (const auto& multiplier : IncomeMultiplierProducts()) catalogue.productsData.push_back(multiplier.product);
  // The snake and line offers' products by grade (content/StagedOffers.cpp).
  for (const auto& product : StagedOfferProducts()) catalogue.productsData.push_back(product);
  Family::AddProducts(catalogue);
}

// ---- The inventory: every consumable item the content grants, so that a saved count finds its item.

void FillConsumableItemsDataStore(Core::ConsumableItems::ConsumableItemsDataStore& store) {
  namespace CI = Core::ConsumableItems;
  auto& assets = ContentAssets::Current();
  // A money pack worth half of the next area's cost, resized at most once per remote interval.
  auto& money = assets.Get<CI::UpdatableMoneyConsumableItem>("Updatable_Money", [](auto& item) {
    item.uniqueID = kUpdatableMoneyItemId;
    item.nameFormat = "Money";
    item.descriptionFormat = "{0}";
    item.iconTemplate = UpdatableMoneyItemCardTemplate();
    item.currency = {CurrencyType::BlueMoney, 0};
    item.spendAreaCostMultiplier = 0.5f;
  });
  auto& energy = assets.Get<CI::DemandEnergyConsumableItem>("Energy_Pack", [](auto& item) {
    item.uniqueID = kEnergyPackItemId;
    item.nameFormat = "Energy";
    item.descriptionFormat = "{0}";
    item.iconTemplate = DemandEnergyItemCardTemplate();
    item.addValue = 20;
  });
  // What the speed-boost window offers in place of its video: the placement's two minutes.
  auto& ride = assets.Get<CI::MonowheelConsumableItem>("Monowheel_Ride", [](auto& item) {
    item.uniqueID = kMonowheelRideItemId;
    item.nameFormat = "Monowheel";
    item.descriptionFormat = "{0}";
    item.iconTemplate = TimeBasedItemCardTemplate();
    item.SetDuration_seconds(120.0f);
  });
  store.allConsumableItems = BusinessRewardItems();
  for (CI::ConsumableItem* item : std::initializer_list<CI::ConsumableItem*>{&NewbieMoney(), &NewbieGems(), &money, &energy, &ride})
    store.allConsumableItems.push_back(Ptr<CI::ConsumableItem>(item));
  // The sport skin: using it owns the skin, which brings up the wardrobe's button.
  store.allConsumableItems.push_back(Ptr<CI::ConsumableItem>(&SportSkinItem()));
  for (const auto& item : DemandOfferItems()) store.allConsumableItems.push_back(item);
  // The season pass's rewards (content/BattlePass.cpp).
  for (const auto& item : PassRewardItems()) store.allConsumableItems.push_back(item);
  // The daily pass's rewards (content/DailyPass.cpp).
  for (const auto& item : DailyPassRewardItems()) store.allConsumableItems.push_back(item);
  // The snake and line offers' stages (content/StagedOffers.cpp).
  for (const auto& item : StagedOfferItems()) store.allConsumableItems.push_back(item);
  // The pick-one bars' and the offers' ladders' items.
  Family::AddItems(store.allConsumableItems);
  for (const auto& item : LeaderboardRewardItems()) store.allConsumableItems.push_back(item);
}

void FillIAPProvider(IAP::IAPProvider& provider) {
  auto& assets = ContentAssets::Current();
  // Offers start once the store has confirmed, so their price texts are known.
  provider.isFakeInitialize = false;
  provider.allProductsData = Ptr<IAP::IAPProducts>(&assets.Get<IAP::IAPProducts>("IAPProducts", FillCatalogue));
  provider.processingConfig = Ptr<IAP::IAPProcessingConfig>(&assets.Get<IAP::IAPProcessingConfig>("IAPProcessingConfig"));
}

void FillGrades(IAP::IAPGradesService& grades) {
  grades.uniqueID = "IAPGradesService";
  auto& generator = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
      "IAPGradesGenerator", [](Core::Generation::String_WeightedGenerator& g) {
        g.SetName("IAPGradesGenerator");
        *g.default_DataToGeneration = {{"stay", 90.0f}, {"next", 10.0f}};
      });
  grades.weightedGenerator = Ptr<Core::Generation::WeightedGeneratorBase<std::string>>(&generator);
  grades.gradesData = {{IAP::IAPGrade::Grade_1, 0.0f, 4.99f},   {IAP::IAPGrade::Grade_2, 5.0f, 9.99f},
                       {IAP::IAPGrade::Grade_3, 10.0f, 19.99f}, {IAP::IAPGrade::Grade_4, 20.0f, 49.99f},
                       {IAP::IAPGrade::Grade_5, 50.0f, 99.99f}, {IAP::IAPGrade::Grade_6, 100.0f, 199.99f}};
}

void FillOffers(IAP::IAPOffersProvider& offers) {
  auto& assets = ContentAssets::Current();
  auto& activator = assets.Get<IAP::IAPOfferSpendAreaActivator>("NewbieOfferActivator", [](auto& a) {
    a.activatorData.showAfterAreaIndex = 1;
    a.activatorData.delayInSeconds = 30;
  });
  auto& newbie = assets.Get<IAP::NewbieOffer>("NewbieOffer", [&](IAP::NewbieOffer& offer) {
    offer.uniqueID = "newbie_offer";
    offer.type = IAP::IAPOfferType::Disposable;
    offer.activator = Ptr<IAP::IAPOfferActivator>(&activator);
    offer.worth = 400;
    offer.productsData = {Ptr<IAP::IAPProductData>(&NewbieProduct())};
  });
  offers.allOffers = {Ptr<IAP::IAPOffer>(&newbie)};
  // The snake and line offers (content/StagedOffers.cpp).
  for (const auto& offer : StagedOffers()) offers.allOffers.push_back(offer);
  for (const auto& offer : Family::Offers()) offers.allOffers.push_back(offer);
}

// ---- Windows

Engine::Template ItemCardTemplate() {
  return Engine::UI::UITemplate("ConsumableItemView", [](GameObject& card) {
    Engine::UI::RectOf(card)->SetSizeDelta({220.0f, 220.0f});
    auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
    view->iconParent = Engine::UI::CreateUIObject("Icon", card.transform())->transform();
    view->layoutGroup = card.AddComponent<Engine::UI::VerticalLayoutGroup>();
    view->descriptionText = DataText("Amount", card.transform());
    view->nameText = DataText("Name", card.transform());
    view->currencyIcon = Engine::UI::CreateUIObject("CurrencyIcon", card.transform())->AddComponent<Engine::UI::Image>();
    view->timerIcon = Engine::UI::CreateUIObject("TimerIcon", card.transform())->AddComponent<Engine::UI::Image>();
    view->skinIcon = Engine::UI::CreateUIObject("SkinIcon", card.transform())->AddComponent<Engine::UI::Image>();
    auto grayscale = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemGrayscaleHelper>();
    grayscale->grayScaleEffects = {Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*Engine::UI::CreateUIObject("Grayscale", card.transform())))};
    grayscale->Disable();
    auto glow = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemGlowHelper>();
    glow->glowObjects = {Engine::UI::CreateUIObject("Glow", card.transform())};
    glow->glowObjects.front()->SetActive(false);
    card.AddComponent<Core::UI::ConsumableItems::ConsumableItemParticleHelper>();
  });
}

void FillNewbieOfferProvider(P::NewbieOfferUIProvider& provider) {
  provider.generalOrder = 2;
  provider.offerUIPrefab = Engine::UI::UITemplate("NewbieOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::NewbieOfferUI>();
    Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    for (const char* row : {"Row_1", "Row_2"})
      window->layoutsGroups.push_back(
          Engine::UI::CreateUIObject(row, panel->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>());
    window->worthText = DataText("Worth", panel->transform());
    window->priceText = DataText("Price", panel->transform());
    window->timerUI = OfferCountdown(panel->transform());
    window->purchaseButton = WindowButton("Purchase", panel->transform());
    window->closeButton = WindowButton("Close", panel->transform());
    window->itemViewPrefab = ItemCardTemplate();
    window->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    content->SetActive(false);
  });
  provider.buttonPrefab = Engine::UI::UITemplate("NewbieOfferButton", [](GameObject& root) {
    Engine::UI::RectOf(root)->SetSizeDelta({160.0f, 160.0f});
    auto view = root.AddComponent<Core::UI::NewbieOfferButton>();
    root.AddComponent<Engine::UI::Image>();
    view->button = root.AddComponent<Engine::UI::Button>();
    view->panelType = P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
    view->timerUI = OfferCountdown(root.transform());
    view->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
  });
}

// The no-ads offer: the bonus gems, the price, buy and close; its HUD button at the bottom left.
void FillNoAdsOfferProvider(P::NoAdsOfferUIProvider& provider) {
  provider.offerUIPrefab = Engine::UI::UITemplate("NoAdsOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::NoAdsOfferUI>();
    auto panel = WindowContent(root, window->content);
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    LocalizedLabel("Title", panel->transform(), "no_ads_offer_title", "No more ads");
    window->gemsText = DataText("Gems", panel->transform());
    window->purchaseButton = WindowButton("Purchase", panel->transform());
    LocalizedLabel("Label", window->purchaseButton->transform(), "offer_buy", "Buy");
    window->priceText = DataText("Price", window->purchaseButton->transform());
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
    // Purchase below, close in the top right corner: neither covers the other.
    Engine::UI::RectOf(*window->purchaseButton->gameObject())->SetAnchoredPosition({0.0f, -350.0f});
    Engine::UI::RectOf(*window->closeButton->gameObject())->SetAnchoredPosition({430.0f, 820.0f});
  });
  provider.offerButtonPrefab = Engine::UI::UITemplate("NoAdsOfferButton", [](GameObject& root) {
    auto button = root.AddComponent<Core::UI::NoAdsOfferButton>();
    button->onScreenUIPart = OfferHudButtonBody(root);
    button->onScreenUIPanelType = P::OnScreenUIProvider::OnScreenUIPanelType::Down_Left;
    button->button = root.AddComponent<Engine::UI::Button>();
    LocalizedLabel("Label", root.transform(), "no_ads_offer_open", "No ads");
  });
}

// The piggy bank's window and HUD button (content/Shop.cpp).
void FillPiggyBankProvider(P::PiggyBankUIProvider& provider) {
  provider.piggyBankUIPrefab = PiggyBankUITemplate();
  provider.piggyBankOpenButtonPrefab = PiggyBankOpenButtonTemplate();
}

void FillFillerProvider(P::FillerLoadingUIProvider& provider) {
  provider.generalOrder = 10;
  provider.fillerLoadingUIPrefab = Engine::UI::UITemplate("FillerLoadingUI", [](GameObject& root) {
    auto filler = root.AddComponent<Core::FillerLoadingUI>();
    auto* rect = Engine::UI::RectOf(root);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    filler->content = content->AddComponent<Engine::UI::CanvasGroup>();
    content->AddComponent<Engine::UI::Image>();
    Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
    filler->loadingText = DataText("Text", content->transform());
    content->SetActive(false);
  });
}

void FillNoInternetProvider(P::NoInternetWarningUIProvider& provider) {
  provider.generalOrder = 10;
  provider.noInternetWarningPrefab = Engine::UI::UITemplate("NoInternetWarning", [](GameObject& root) {
    auto warning = root.AddComponent<NoInternetWarning>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    warning->content = content->transform();
    DataText("Text", content->transform())->SetText("No internet connection");
  });
}


// ---- The pick-one, one-time and generic offers: their products, ladders, offers and windows.

namespace Family {

namespace CI = Core::ConsumableItems;
namespace O = Core::Offers;

// The pick-one offer sells three products per pair of grades: money, gems, and both for a little
// less than the two apart.
struct PickOneTier {
  IAP::IAPGrade low, high;
  uint64_t money, gems;
  const char* moneyPrice;
  const char* gemsPrice;
  const char* allPrice;
};
constexpr PickOneTier kPickOneTiers[] = {
    {IAP::IAPGrade::Grade_1, IAP::IAPGrade::Grade_2, 20000, 150, "1.99", "2.99", "3.99"},
    {IAP::IAPGrade::Grade_3, IAP::IAPGrade::Grade_4, 120000, 900, "9.99", "14.99", "19.99"},
    {IAP::IAPGrade::Grade_5, IAP::IAPGrade::Grade_6, 600000, 4500, "49.99", "69.99", "99.99"},
};
// The one-time and generic offers' products, one per grade, inside the grade's price band.
constexpr const char* kOneTimePrices[] = {"4.99", "9.99", "19.99", "49.99", "99.99", "199.99"};
constexpr const char* kGenericPrices[] = {"2.99", "7.99", "14.99", "29.99", "79.99", "149.99"};
// Seven steps per ladder (the next-grade position 6, and one above); each step is worth more.
constexpr int kLadderSteps = 7;
constexpr int kGrades = 6;

std::string Numbered(const char* stem, int n) { return std::string(stem) + "_" + std::to_string(n); }

IAP::IAPGrade GradeOf(int n) { return static_cast<IAP::IAPGrade>(n); }

CI::CurrencyConsumableItem& Money(const std::string& name, uint64_t amount) {
  return ContentAssets::Current().Get<CI::CurrencyConsumableItem>(name, [&](auto& item) {
    item.uniqueID = name;
    item.currency = {CurrencyType::BlueMoney, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

CI::GemCurrencyConsumableItem& Gems(const std::string& name, uint64_t amount) {
  return ContentAssets::Current().Get<CI::GemCurrencyConsumableItem>(name, [&](auto& item) {
    item.uniqueID = name;
    item.currency = {CurrencyType::Gem, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

IAP::IAPProductData& GradedProduct(const std::string& id, IAP::IAPGrade grade,
                                   std::vector<Ptr<CI::ConsumableItem>> items) {
  auto& product = Product(id, StoreProductType::Consumable);
  product.grade = grade;
  product.hasGradeImpact = true;
  if (!items.empty() && product.items.empty()) {
    auto& pack = ContentAssets::Current().Get<IAP::IAPConsumablesItem>(id + "_Items", [&](IAP::IAPConsumablesItem& i) {
      i.consumableItems = std::move(items);
    });
    product.items = {Ptr<IAP::IAPItem>(&pack)};
  }
  return product;
}

// Money and gems of grade g's step s, shared by the one-time and generic ladders.
std::vector<Ptr<CI::ConsumableItem>> StepItems(int g, int s) {
  const uint64_t money = static_cast<uint64_t>(15000 * g * g) * static_cast<uint64_t>(4 + s) / 4;
  const uint64_t gems = static_cast<uint64_t>(60 * g) * static_cast<uint64_t>(4 + s) / 4;
  return {Ptr<CI::ConsumableItem>(&Money("ladder_money_" + std::to_string(g) + "_" + std::to_string(s), money)),
          Ptr<CI::ConsumableItem>(&Gems("ladder_gems_" + std::to_string(g) + "_" + std::to_string(s), gems))};
}

template <class Step>
std::vector<Step> Ladder(int g) {
  std::vector<Step> ladder;
  for (int s = 0; s < kLadderSteps; ++s)
    ladder.push_back({1.0f + 0.25f * static_cast<float>(s), 150 + 25 * s, StepItems(g, s)});
  return ladder;
}

std::vector<O::PickOneOfferGradeData> PickOneGrades() {
  std::vector<O::PickOneOfferGradeData> grades;
  int n = 1;
  for (const auto& tier : kPickOneTiers) {
    auto& money = Money(Numbered("pick_one_money", n), tier.money);
    auto& gems = Gems(Numbered("pick_one_gems", n), tier.gems);
    const Ptr<CI::ConsumableItem> m(&money), g(&gems);
    grades.push_back({{tier.low, tier.high},
                      {Ptr<IAP::IAPProductData>(&GradedProduct(Numbered("PickOne_Money", n), tier.low, {m})),
                       Ptr<IAP::IAPProductData>(&GradedProduct(Numbered("PickOne_Gems", n), tier.low, {g})),
                       Ptr<IAP::IAPProductData>(&GradedProduct(Numbered("PickOne_All", n), tier.low, {m, g}))}});
    ++n;
  }
  return grades;
}

template <class GradeData, class Step>
std::vector<GradeData> LadderGrades(const char* productStem) {
  std::vector<GradeData> grades;
  for (int g = 1; g <= kGrades; ++g)
    grades.push_back({GradeOf(g), Ptr<IAP::IAPProductData>(&GradedProduct(Numbered(productStem, g), GradeOf(g), {})),
                      Ladder<Step>(g)});
  return grades;
}

std::vector<Listed> ListingRows() {
  std::vector<Listed> rows;
  static std::vector<std::string> ids;
  if (ids.empty()) {
    for (int n = 1; n <= 3; ++n)
      for (const char* stem : {"PickOne_Money", "PickOne_Gems", "PickOne_All"}) ids.push_back(Numbered(stem, n));
    for (int g = 1; g <= kGrades; ++g) ids.push_back(Numbered("OneTime_Offer", g));
    for (int g = 1; g <= kGrades; ++g) ids.push_back(Numbered("Generic_Offer", g));
  }
  size_t i = 0;
  for (const auto& tier : kPickOneTiers)
    for (const char* price : {tier.moneyPrice, tier.gemsPrice, tier.allPrice})
      rows.push_back({ids[i++].c_str(), StoreProductType::Consumable, price});
  for (const char* price : kOneTimePrices) rows.push_back({ids[i++].c_str(), StoreProductType::Consumable, price});
  for (const char* price : kGenericPrices) rows.push_back({ids[i++].c_str(), StoreProductType::Consumable, price});
  return rows;
}

void AddProducts(IAP::IAPProducts& catalogue) {
  // Grades and items first: the offers' data set them on the shared products.
  PickOneGrades();
  LadderGrades<O::OneTimeOfferGradeData, O::OneTimeOfferItemsData>("OneTime_Offer");
  LadderGrades<O::GenericOfferGradeData, O::GenericOfferItemsData>("Generic_Offer");
  for (const auto& row : ListingRows()) catalogue.productsData.push_back(Ptr<IAP::IAPProductData>(&Product(row.id, row.type)));
}

void AddItems(std::vector<Ptr<CI::ConsumableItem>>& all) {
  for (const auto& entry : PickOneGrades())
    for (const auto& product : entry.productsData) {
      IAP::IAPConsumablesItem* pack = nullptr;
      if (product->TryGetItem(pack))
        for (const auto& item : pack->consumableItems)
          if (std::find(all.begin(), all.end(), item) == all.end()) all.push_back(item);
    }
  for (int g = 1; g <= kGrades; ++g)
    for (int s = 0; s < kLadderSteps; ++s)
      for (const auto& item : StepItems(g, s)) all.push_back(item);
}

IAP::IAPOfferSpendAreaActivator& Activator(const char* name, int areaIndex) {
  return ContentAssets::Current().Get<IAP::IAPOfferSpendAreaActivator>(name, [&](auto& a) {
    a.activatorData.showAfterAreaIndex = areaIndex;
    a.activatorData.delayInSeconds = 30;
  });
}

// After the newbie offer (area 1), within the truck's areas.
std::vector<Ptr<IAP::IAPOffer>> Offers() {
  auto& assets = ContentAssets::Current();
  auto& pickOne = assets.Get<O::PickOneOffer>("PickOneOffer", [](O::PickOneOffer& offer) {
    offer.uniqueID = "pick_one_offer";
    offer.type = IAP::IAPOfferType::Single;
    offer.order = 1;
    offer.overwriteDataFromRemote = true;
    offer.activator = Ptr<IAP::IAPOfferActivator>(&Activator("PickOneOfferActivator", 3));
    offer.gradesData = PickOneGrades();
  });
  auto& oneTime = assets.Get<O::OneTimeOffer>("OneTimeOffer", [](O::OneTimeOffer& offer) {
    offer.uniqueID = "one_time_offer";
    offer.type = IAP::IAPOfferType::Disposable;
    offer.order = 2;
    offer.overwriteDataFromRemote = true;
    offer.activator = Ptr<IAP::IAPOfferActivator>(&Activator("OneTimeOfferActivator", 4));
    offer.gradesData = LadderGrades<O::OneTimeOfferGradeData, O::OneTimeOfferItemsData>("OneTime_Offer");
    offer.gradesDataWithDemand = offer.gradesData;
  });
  auto& generic = assets.Get<O::GenericOffer>("GenericOffer", [](O::GenericOffer& offer) {
    offer.uniqueID = "generic_offer";
    offer.type = IAP::IAPOfferType::Generic;
    offer.order = 3;
    offer.overwriteDataFromRemote = true;
    offer.activator = Ptr<IAP::IAPOfferActivator>(&Activator("GenericOfferActivator", 5));
    for (int n = 1; n <= 3; ++n) offer.spritesPool.push_back(Engine::Rendering::Sprite::Create(Numbered("Generic_Offer_Picture", n), Engine::Rect()));
    offer.gradesData = LadderGrades<O::GenericOfferGradeData, O::GenericOfferItemsData>("Generic_Offer");
    offer.gradesDataWithDemand = offer.gradesData;
  });
  return {Ptr<IAP::IAPOffer>(&pickOne), Ptr<IAP::IAPOffer>(&oneTime), Ptr<IAP::IAPOffer>(&generic)};
}

// ---- Their windows

void BlockingWindow(Core::UI::Foundation::UIConfig& config) {
  config.disablePlayerInput = true;
  config.disableInterstitial = true;
}

// The parts of a bundle window under its panel: title, cards, worth, buy with the price, close.
Ptr<GameObject> BundleWindow(O::OfferBundleWindow& window, GameObject& root, const char* titleKey, const char* title) {
  Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  window.content = content->AddComponent<Engine::UI::CanvasGroup>();
  LocalizedLabel("Title", panel->transform(), titleKey, title);
  window.itemsLayout = Engine::UI::CreateUIObject("Items", panel->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  window.worthText = DataText("Worth", panel->transform());
  window.purchaseButton = WindowButton("Purchase", panel->transform());
  window.priceText = DataText("Price", window.purchaseButton->transform());
  window.closeButton = WindowButton("Close", panel->transform());
  LocalizedLabel("Label", window.closeButton->transform(), "offer_close", "Close");
  window.itemViewPrefab = ItemCardTemplate();
  window.clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
  BlockingWindow(window.config);
  content->SetActive(false);
  return panel;
}

// `shownAtOnce`: the provider does not show it (the pick-one offer's), so it is made visible.
template <class Button>
Engine::Template HudButton(const char* name, const char* labelKey, const char* label, bool shownAtOnce) {
  return Engine::UI::UITemplate(name, [labelKey, label, shownAtOnce](GameObject& root) {
    auto button = root.AddComponent<Button>();
    button->onScreenUIPart = OfferHudButtonBody(root);
    root.SetActive(shownAtOnce);
    button->panelType = P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
    button->button = root.AddComponent<Engine::UI::Button>();
    LocalizedLabel("Label", root.transform(), labelKey, label);
    button->timerUI = OfferCountdown(root.transform());
    button->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
  });
}

// A bar of the pick-one window with its purchase button and price, appended to the window's bars.
template <class Bar>
Ptr<Bar> PickOneBar(O::PickOneOfferUI& window, Engine::Transform* parent, const char* name) {
  auto bar = Engine::UI::CreateUIObject(name, parent)->AddComponent<Bar>();
  bar->purchaseButton = WindowButton("Purchase", bar->transform());
  bar->priceText = DataText("Price", bar->purchaseButton->transform());
  bar->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
  window.bars.push_back(bar);
  return bar;
}

void FillPickOneProvider(O::PickOneOfferUIProvider& provider) {
  provider.offerUIPrefab = Engine::UI::UITemplate("PickOneOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<O::PickOneOfferUI>();
    Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    LocalizedLabel("Title", panel->transform(), "pick_one_offer_title", "Pick one");
    window->timerUI = OfferCountdown(panel->transform());
    std::vector<Ptr<O::PickOneOfferItemsBar>> itemBars;
    for (const char* name : {"MoneyBar", "GemsBar"}) {
      auto b = PickOneBar<O::PickOneOfferItemsBar>(*window, panel->transform(), name);
      b->itemsLayout = Engine::UI::CreateUIObject("Items", b->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>();
      b->itemViewPrefab = ItemCardTemplate();
      itemBars.push_back(b);
    }
    auto all = PickOneBar<O::PickOneOfferGetAllBar>(*window, panel->transform(), "GetAllBar");
    LocalizedLabel("Label", all->transform(), "pick_one_offer_get_all", "Get all");
    all->itemsBars = itemBars;
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
    window->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
    BlockingWindow(window->config);
    content->SetActive(false);
  });
  provider.buttonPrefab = HudButton<O::PickOneOfferButton>("PickOneOfferButton", "pick_one_offer_open", "Pick one", true);
}

void FillOneTimeProvider(O::OneTimeOfferUIProvider& provider) {
  provider.offerUIPrefab = Engine::UI::UITemplate("OneTimeOfferUI", [](GameObject& root) {
    BundleWindow(*root.AddComponent<O::OneTimeOfferUI>(), root, "one_time_offer_title", "Special offer");
  });
  provider.warningUIPrefab = Engine::UI::UITemplate("OneTimeOfferWarningUI", [](GameObject& root) {
    auto panel = BundleWindow(*root.AddComponent<O::OneTimeOfferWarningUI>(), root, "one_time_offer_warning_title",
                              "Last chance!");
    LocalizedLabel("Text", panel->transform(), "one_time_offer_warning", "This offer will not come back soon");
  });
}

void FillGenericProvider(O::GenericOfferUIProvider& provider) {
  provider.offerUIPrefab = Engine::UI::UITemplate("GenericOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<O::GenericOfferUI>();
    auto panel = BundleWindow(*window, root, "generic_offer_title", "Limited offer");
    window->icon = Engine::UI::CreateUIObject("Picture", panel->transform())->AddComponent<Engine::UI::Image>();
    window->timerUI = OfferCountdown(panel->transform());
  });
  provider.buttonPrefab = HudButton<O::GenericOfferButton>("GenericOfferButton", "generic_offer_open", "Offer", false);
}

std::vector<Ptr<Engine::DataAsset>> Providers() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Engine::DataAsset>(&assets.Get<O::PickOneOfferUIProvider>("PickOneOfferUIProvider", FillPickOneProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<O::OneTimeOfferUIProvider>("OneTimeOfferUIProvider", FillOneTimeProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<O::GenericOfferUIProvider>("GenericOfferUIProvider", FillGenericProvider))};
}

}  // namespace Family

}  // namespace

Engine::Template OfferItemCardTemplate() { return ItemCardTemplate(); }

IAP::IAPProductData& TruckManagerProduct() {
  auto& product = Product(kTruckManagerProduct, StoreProductType::NonConsumable);
  product.key = IAP::ProductKey::Manager_HotDog_Truck;
  return product;
}

std::vector<Engine::Devices::StoreProduct> StoreListing() {
  std::vector<Engine::Devices::StoreProduct> listing;
  for (const auto& entry : kListing) {
    Engine::Devices::StoreProduct product;
    product.id = entry.id;
    product.type = entry.type;
    product.available = true;
    Engine::Decimal::TryParse(entry.price, product.localizedPrice);
    product.isoCurrencyCode = "USD";
    listing.push_back(product);
  }
  for (const auto& product : IncomeMultiplierListing()) listing.push_back(product);
  for (const auto& product : StagedOfferListing()) listing.push_back(product);
  for (const auto& entry : Family::ListingRows()) {
    Engine::Devices::StoreProduct product{entry.id, entry.type, true, {}, "USD"};
    Engine::Decimal::TryParse(entry.price, product.localizedPrice);
    listing.push_back(product);
  }
  return listing;
}

std::vector<Ptr<Infrastructure::Services::IService>> OfferServices() {
  auto& assets = ContentAssets::Current();
  return {
      Ptr<Infrastructure::Services::IService>(
          &assets.Get<Core::ConsumableItems::ConsumableItemsDataStore>("ConsumableItemsDataStore", FillConsumableItemsDataStore)),
      Ptr<Infrastructure::Services::IService>(&assets.Get<IAP::IAPProvider>("IAPProvider", FillIAPProvider)),
      // The income multipliers the shop sells (content/Shop.cpp).
      Ptr<Infrastructure::Services::IService>(
          &assets.Get<IAP::ModifiersProductsHelper>("ModifiersProductsHelper", FillModifiersProductsHelper)),
      // After the store, the balances, the factory, the global data, the clock and the spend areas.
      Ptr<Infrastructure::Services::IService>(&assets.Get<Core::PiggyBank::PiggyBankController>("PiggyBankController", FillPiggyBank)),
      // After the global data, the store, the scene loader and the advert service.
      Ptr<Infrastructure::Services::IService>(&assets.Get<Core::Offers::NoAdsOffer>("NoAdsOffer", FillNoAdsOffer)),
      Ptr<Infrastructure::Services::IService>(&assets.Get<IAP::IAPGradesService>("IAPGradesService", FillGrades)),
      Ptr<Infrastructure::Services::IService>(&assets.Get<IAP::IAPOffersProvider>("IAPOffersProvider", FillOffers)),
  };
}

std::vector<const char*> GemPackIds() {
  std::vector<const char*> ids;
  for (const auto& pack : kGemPacks) ids.push_back(pack.id);
  return ids;
}

Engine::Template GemOfferUITemplate() {
  std::vector<Core::UI::GemOfferUI::OfferData> offers;
  for (const auto& pack : kGemPacks) {
    auto& item = ContentAssets::Current().Get<Core::Shop::ShopItemData>(std::string("ShopItem_") + pack.id, [&](auto& data) {
      auto icon = std::make_shared<Engine::Rendering::Sprite>();
      icon->name = std::string("Icon_") + pack.id;
      data.icon = icon;
    });
    offers.push_back({Ptr<IAP::IAPProductData>(&GemPackProduct(pack)), Ptr<Core::Shop::ShopItemData>(&item)});
  }
  return Engine::UI::UITemplate("GemOfferUI", [offers](GameObject& root) {
    auto window = root.AddComponent<Core::UI::GemOfferUI>();
    window->offersData = offers;
    Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    LocalizedLabel("Title", panel->transform(), "gem_offer_title", "Not enough gems");
    window->icon = Engine::UI::CreateUIObject("Icon", panel->transform())->AddComponent<Engine::UI::Image>();
    window->currencyText = DataText("Gems", panel->transform());
    auto buy = WindowButton("Purchase", panel->transform());
    LocalizedLabel("Label", buy->transform(), "offer_buy", "Buy");
    window->priceText = DataText("Price", buy->transform());
    window->purchaseButtons = {buy};
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
    content->SetActive(false);
  });
}

Ptr<Core::Helpers::TimerUI> OfferCountdown(Engine::Transform* parent) {
  auto timer = Engine::UI::CreateUIObject("Timer", parent);
  auto ui = timer->AddComponent<Core::Helpers::TimerUI>();
  ui->content = timer->AddComponent<Engine::UI::CanvasGroup>();
  ui->timerText = DataText("Time", timer->transform());
  ui->timerTextFormat = Core::TimerFormater::ValidateTimerFormat(ui->timerFormat);
  return ui;
}

Ptr<Core::UI::OnScreenUIPart> OfferHudButtonBody(GameObject& root) {
  Engine::UI::RectOf(root)->SetSizeDelta({160.0f, 160.0f});
  auto element = root.AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(160.0f);
  element->SetPreferredHeight(160.0f);
  root.AddComponent<Engine::UI::Image>();
  root.SetActive(false);
  return root.AddComponent<Core::UI::OnScreenUIPart>();
}

std::vector<Ptr<Engine::DataAsset>> ChainedOfferUIProviders() {
  auto& assets = ContentAssets::Current();
  std::vector<Ptr<Engine::DataAsset>> providers = {Ptr<Engine::DataAsset>(&assets.Get<P::NewbieOfferUIProvider>("NewbieOfferUIProvider", FillNewbieOfferProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<P::NoAdsOfferUIProvider>("NoAdsOfferUIProvider", FillNoAdsOfferProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<P::PiggyBankUIProvider>("PiggyBankUIProvider", FillPiggyBankProvider))};
  // The snake and line offers' screens (content/StagedOffers.cpp), then the other families'.
  for (const auto& provider : StagedOfferUIProviders()) providers.push_back(provider);
  for (const auto& provider : Family::Providers()) providers.push_back(provider);
  return providers;
}

std::vector<Ptr<Engine::DataAsset>> OfferUIProviders() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Engine::DataAsset>(&assets.Get<P::FillerLoadingUIProvider>("FillerLoadingUIProvider", FillFillerProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<P::NoInternetWarningUIProvider>("NoInternetWarningUIProvider", FillNoInternetProvider))};
}

}  // namespace Content
