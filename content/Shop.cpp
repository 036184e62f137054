/*
 * Builds the shop window, its button, the piggy bank window and its button as UI templates, and
 * sets up the packs sold for gems and the income multipliers. The row builders make a card, a
 * display entry and a product for a pack and append them to matching lists on the row's bar; the
 * bars gather on the window, where the auto scroll picks them up. Products, entries and modifiers
 * are fetched by name from ContentAssets, so repeated calls share one object. A single multiplier
 * table feeds the shop card, the store listing, the purchase helper and the asset registry.
 */
#include "content/Shop.h"

#include <string>
#include <vector>

#include "content/ContentAssets.h"
#include "content/HotDogTruckManager.h"
#include "content/Offers.h"
#include "content/ScreenOverlays.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "content/Progression.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/dotnet/Decimal.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/Items/IAPModifierItem.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Shop/ShopAutoScroll.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/Shop/ShopCurrencyCounterUI.h"
#include "game/Core/Shop/ShopDemandOffersUpdater.h"
#include "game/Core/Shop/ShopMoneyOffersRefresher.h"
#include "game/Core/Shop/ShopOffersPanel.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferButton.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Offers/NoAds/NoAdsShopOffer.h"
#include "game/Core/Shop/Cards/BusinessPassShopOffer.h"
#include "game/Core/Shop/Cards/ManagersBoughtUI.h"
#include "game/Core/Shop/Cards/ManagersShopOffer.h"
#include "game/Core/Shop/Cards/PiggyBankShopOffer.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Helpers/Timer/TimerWithUI.h"

namespace Content {

namespace IAP = Core::IAP;
namespace Stats = Core::StatsSystem::Stats;
using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;
using Infrastructure::Currencies::CurrencyType;

namespace {

// ---- Shop products sold for gems, and the free-gems card's own.

// Money packs pay a multiple of the next area's cost (the refresher sets it); energy packs are
// re-priced from the remote list.
struct GamePack {
  // Serves as the product's name, the card's object name and the ending of the ShopProduct_,
  // ShopGrant_ and ShopItem_ asset names, so two packs must not share an id.
  const char* id;
  IAP::ProductKey key;
  // In gems, since BuildPackRow pairs it with CurrencyType::Gem: Pile_of_Money costs 20.
  uint64_t price;
  // The starting grant in the row's own currency: 5000 BlueMoney for Pile_of_Money, 50 Energy for
  // Demand_Tier_1.
  uint64_t amount;
};
// BuildPackRow takes an array of exactly three packs, so a fourth entry here or in the energy
// table does not compile until that parameter changes. Table order is card order.
constexpr GamePack kMoneyPacks[] = {{"Pile_of_Money", IAP::ProductKey::Pile_of_Money, 20, 5000},
                                    {"Bag_of_Money", IAP::ProductKey::Bag_of_Money, 90, 25000},
                                    {"Loader_of_Money", IAP::ProductKey::Loader_of_Money, 300, 100000}};
constexpr GamePack kEnergyPacks[] = {{"Demand_Tier_1", IAP::ProductKey::Demand_Tier_1, 10, 50},
                                     {"Demand_Tier_2", IAP::ProductKey::Demand_Tier_2, 25, 150},
                                     {"Demand_Tier_3", IAP::ProductKey::Demand_Tier_3, 60, 400}};
// Granted by the free card, whose product BuildGemRow prices at 0 gems.
constexpr uint64_t kFreeGems = 10;

// Gets or creates the product for an id, with a single currency item as its grant. Price, grant
// and key are applied in the fill step when the asset is first made, so a later call with the same
// id returns the existing product and ignores the other arguments. A price or amount changed
// during the run therefore survives the window being built again.
IAP::ShopProductData& ShopProduct(const std::string& id, Infrastructure::Currencies::Currency price,
                                  Infrastructure::Currencies::Currency grant, IAP::ProductKey key = IAP::ProductKey::None) {
  auto& assets = ContentAssets::Current();
  return assets.Get<IAP::ShopProductData>("ShopProduct_" + id, [&](IAP::ShopProductData& product) {
    product.SetName(id);
    product.key = key;
    product.price = price;
    // The grant is an asset of its own, created while the product is being filled. The product
    // holds a pointer to it, so a new amount written to the item shows through the product.
    auto& item = assets.Get<IAP::IAPCurrencyItem>("ShopGrant_" + id, [&](IAP::IAPCurrencyItem& i) { i.currency = grant; });
    product.items = {Ptr<IAP::IAPItem>(&item)};
  });
}

// Display data that goes with a product. The icon is set when the entry is created, while the key
// and both flags are written again on each call. The bonus flag is read from the product's extras
// at that moment, so extras added later do not show until the next call.
Core::Shop::ShopItemData& ShopEntry(const std::string& id, const IAP::ProductData& product, bool canSoldOut) {
  auto& entry = ContentAssets::Current().Get<Core::Shop::ShopItemData>("ShopItem_" + id, [&](Core::Shop::ShopItemData& data) {
    data.icon = Engine::Rendering::Sprite::Create("Icon_" + id, Engine::Rect());
  });
  entry.key = product.key;
  entry.hasFirstPurchaseBonus = product.HasExtras<IAP::IAPDoubleReward>();
  entry.canSoldOut = canSoldOut;
  return entry;
}

// Gives the object a size and repeats it as preferred width and height, because a parent layout
// group works from the LayoutElement and not from the size delta.
Ptr<GameObject> Sized(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta(size);
  auto element = go->AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(size.x);
  element->SetPreferredHeight(size.y);
  return go;
}

// A card: its button body, the amount with the currency's icon, the price with its icon, the
// first-purchase bonus amounts and the sold-out mark.
template <class Card>
Ptr<Card> BuildCard(const char* name, Engine::Transform* parent) {
  // Card component, background image and button share one object, so the 220 by 300 body itself is
  // the purchase button. Card has to offer the members filled below; the free gems card and the
  // plain pack card are the two types used here.
  auto go = Sized(name, parent, {220.0f, 300.0f});
  go->AddComponent<Engine::UI::Image>();
  go->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto card = go->AddComponent<Card>();
  card->purchaseButton = go->AddComponent<Engine::UI::Button>();
  card->currencyIcon = Engine::UI::CreateUIObject("CurrencyIcon", go->transform())->AddComponent<Engine::UI::Image>();
  card->currencyAmountText = DataText("Amount", go->transform());
  // The bonus amounts sit under one hidden parent, so the swap with the plain amount is a matter
  // of toggling objects: the show list holds this group and the hide list holds the plain amount's
  // text.
  auto bonus = Engine::UI::CreateUIObject("Bonus", go->transform());
  card->oldCurrencyAmountText = DataText("OldAmount", bonus->transform());
  card->newCurrencyAmountText = DataText("NewAmount", bonus->transform());
  card->newCurrencyAmountIcon = Engine::UI::CreateUIObject("NewAmountIcon", bonus->transform())->AddComponent<Engine::UI::Image>();
  bonus->SetActive(false);
  card->onFirstPurchaseBonusShow = {bonus};
  card->onFirstPurchaseBonusHide = {card->currencyAmountText->gameObject()};
  card->priceIcon = Engine::UI::CreateUIObject("PriceIcon", go->transform())->AddComponent<Engine::UI::Image>();
  card->priceText = DataText("Price", go->transform());
  auto soldOut = Engine::UI::CreateUIObject("SoldOut", go->transform());
  // Over the card: a sold-out pack takes no tap until the refresh.
  RectOf(*soldOut)->SetAnchorMin({0.0f, 0.0f});
  RectOf(*soldOut)->SetAnchorMax({1.0f, 1.0f});
  RectOf(*soldOut)->SetSizeDelta({0.0f, 0.0f});
  soldOut->AddComponent<Engine::UI::Image>();
  LocalizedLabel("Label", soldOut->transform(), "shop_sold_out", "Sold out");
  soldOut->SetActive(false);
  card->onSoldOutShow = {soldOut};
  return card;
}

// Creates a titled row and its bar component, still without cards. The bar's content is the row
// object itself, so hiding the content takes the title and cards with it. The caller has to fill
// shopItems, itemsData and productsData and add the bar to the window's currencyItemBars.
template <class Bar>
Ptr<Bar> BuildRow(const char* name, Engine::Transform* parent, const char* titleKey, const char* title, CurrencyType currency) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  go->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto bar = go->AddComponent<Bar>();
  bar->currencyType = currency;
  bar->content = go;
  LocalizedLabel("Title", go->transform(), titleKey, title);
  auto bonusBadge = Engine::UI::CreateUIObject("DoubleBadge", go->transform());
  LocalizedLabel("Label", bonusBadge->transform(), "shop_double_first", "x2 first purchase");
  bonusBadge->SetActive(false);
  bar->onFirstPurchaseBonusShow = {bonusBadge};
  return bar;
}

// A horizontal line inside the vertical row, so the cards run sideways under the title. It is made
// after BuildRow to land below the title, and before whatever belongs under the cards, such as the
// money row's refresh line.
Ptr<GameObject> CardsLine(Ptr<GameObject> row) {
  auto line = Engine::UI::CreateUIObject("Cards", row->transform());
  line->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  return line;
}

// Fills three lists in step: the card, entry and product at one index belong together. Index 0 is
// the free card and the packs from GemPackIds follow, so a push to one list needs a push to the
// other two.
void BuildGemRow(Core::UI::ShopUI& window, Engine::Transform* parent) {
  auto row = BuildRow<Core::Shop::Currency_ShopItemBar>("GemsRow", parent, "shop_gems_row", "Gems", CurrencyType::Gem);
  auto line = CardsLine(Ptr<GameObject>(row->gameObject()));
  // The free gems for a video first, then the store's packs.
  auto free = BuildCard<Core::UI::Shop::Currency_ShopItemUI_Rv>("FreeGems", line->transform());
  free->uniqueID = kFreeGemsCardId;
  free->redDot = Engine::UI::CreateUIObject("RedDot", free->transform())->AddComponent<Engine::UI::Image>();
  auto timerText = DataText("Timer", free->transform());
  // The timer component goes on the text's own object and is then pointed at that text.
  free->timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  free->timerUI->timerText = timerText;
  free->rvButtonSprite = Engine::Rendering::Sprite::Create("Shop_RvButton", Engine::Rect());
  free->timerButtonSprite = Engine::Rendering::Sprite::Create("Shop_TimerButton", Engine::Rect());
  LocalizedLabel("Label", free->priceText->transform(), "shop_free_gems", "Free");
  // Price 0 gems, grant 10 gems, and the default key None because no key is passed.
  auto& freeProduct = ShopProduct("FreeGems", {CurrencyType::Gem, 0}, {CurrencyType::Gem, kFreeGems});
  row->shopItems.push_back(free);
  row->itemsData.push_back(Ptr<Core::Shop::ShopItemData>(&ShopEntry("FreeGems", freeProduct, false)));
  row->productsData.push_back(Ptr<IAP::ProductData>(&freeProduct));
  // Makes the card a red dot owner of the window. Of the cards in this row, it is the one built
  // with a dot.
  window.redDotOwnersEditor.push_back(Ptr<GameObject>(free->gameObject()));
  for (const char* id : GemPackIds()) {
    // Looked up by name with no fill step, so this row sets no id, price or items on a store pack.
    // The name has to match the one the product is created under.
    auto& product = ContentAssets::Current().Get<IAP::IAPProductData>(std::string("IAPProduct_") + id);
    row->shopItems.push_back(BuildCard<Core::Shop::Currency_ShopItemUI>(id, line->transform()));
    row->itemsData.push_back(Ptr<Core::Shop::ShopItemData>(&ShopEntry(id, product, false)));
    row->productsData.push_back(Ptr<IAP::ProductData>(&product));
  }
  window.currencyItemBars.push_back(row);
}

// A row of packs sold for gems; each pack's product, in row order, is handed to `each`.
template <class Each>
Ptr<Core::Shop::Currency_ShopItemBar> BuildPackRow(Core::UI::ShopUI& window, Engine::Transform* parent, const char* name,
                                                   const char* titleKey, const char* title, CurrencyType currency,
                                                   const GamePack (&packs)[3], Each each) {
  // Keeps the same three lists in step as the gem row, for products priced in gems. The callback
  // runs once a pack's card, entry and product are stored, which lets the money and energy rows
  // gather what their updaters need without walking the lists again.
  auto row = BuildRow<Core::Shop::Currency_ShopItemBar>(name, parent, titleKey, title, currency);
  auto line = CardsLine(Ptr<GameObject>(row->gameObject()));
  for (const auto& pack : packs) {
    auto& product = ShopProduct(pack.id, {CurrencyType::Gem, pack.price}, {currency, pack.amount}, pack.key);
    auto card = BuildCard<Core::Shop::Currency_ShopItemUI>(pack.id, line->transform());
    row->shopItems.push_back(card);
    // Selling out depends on the currency: true for the BlueMoney row, which has a refresher, and
    // false for the Energy row.
    row->itemsData.push_back(Ptr<Core::Shop::ShopItemData>(&ShopEntry(pack.id, product, currency == CurrencyType::BlueMoney)));
    row->productsData.push_back(Ptr<IAP::ProductData>(&product));
    each(card, product);
  }
  // The window's list follows the build order of gems, money, energy, and ShopUITemplate later
  // hands these bars to the auto scroll.
  window.currencyItemBars.push_back(row);
  return row;
}

// The packs are built first, while the callback collects a card and product pair for each. The
// refresher is added last, when the row, timer, button and offers it points to exist. The offers
// are moved into it, so the local vector must not be read after that.
void BuildMoneyRow(Core::UI::ShopUI& window, Engine::Transform* parent) {
  Ptr<Core::Shop::ShopMoneyOffersRefresher> refresher;
  std::vector<Core::Shop::UpdatableMoneyOffer> offers;
  auto row = BuildPackRow(window, parent, "MoneyRow", "shop_money_row", "Money", CurrencyType::BlueMoney, kMoneyPacks,
                          [&](Ptr<Core::Shop::Currency_ShopItemUI> card, IAP::ShopProductData& product) {
                            offers.push_back({Ptr<Core::UI::Shop::ShopItemUI>(card.get()), Ptr<IAP::ShopProductData>(&product), 0.0f});
                          });
  // The refresh countdown and the paid refresh, under the packs.
  auto refreshLine = Engine::UI::CreateUIObject("Refresh", row->transform());
  refreshLine->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  LocalizedLabel("Label", refreshLine->transform(), "shop_money_refresh_in", "New offers in");
  auto timerText = DataText("Timer", refreshLine->transform());
  auto timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  timerUI->timerText = timerText;
  auto button = WindowButton("RefreshButton", refreshLine->transform());
  LocalizedLabel("Label", button->transform(), "shop_money_refresh", "Refresh");
  DataText("Price", button->transform())->SetText("30");
  refresher = row->gameObject()->AddComponent<Core::Shop::ShopMoneyOffersRefresher>();
  refresher->moneyItemBar = row;
  refresher->timerUI = timerUI;
  refresher->updatableOffers = std::move(offers);
  refresher->refreshButton = button;
  refresher->currencyRequirement = button->gameObject()->AddComponent<Core::Requirements::CurrencyRequirement>();
}

// Gathers the products in pack order, priced 10, 25 and 60 gems, and moves them to the updater.
// These are the same objects the cards were given, so a new price set there is the price of the
// card's product. The callback leaves its card argument unnamed because the updater takes products
// alone.
void BuildEnergyRow(Core::UI::ShopUI& window, Engine::Transform* parent) {
  std::vector<Ptr<IAP::ShopProductData>> products;
  auto row = BuildPackRow(window, parent, "EnergyRow", "shop_energy_row", "Energy", CurrencyType::Energy, kEnergyPacks,
                          [&](Ptr<Core::Shop::Currency_ShopItemUI>, IAP::ShopProductData& product) {
                            products.push_back(Ptr<IAP::ShopProductData>(&product));
                          });
  row->gameObject()->AddComponent<Core::Shop::ShopDemandOffersUpdater>()->demandProducts = std::move(products);
}

// The balances at the top of the shop: a gain counts up, a spend shows at once.
void BuildCounters(Engine::Transform* parent) {
  auto line = Engine::UI::CreateUIObject("Counters", parent);
  line->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  for (auto [type, name] : {std::pair{CurrencyType::Gem, "GemCounter"}, std::pair{CurrencyType::BlueMoney, "MoneyCounter"},
                            std::pair{CurrencyType::Energy, "EnergyCounter"}}) {
    auto go = Engine::UI::CreateUIObject(name, line->transform());
    go->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto icon = Engine::UI::CreateUIObject("Icon", go->transform())->AddComponent<Engine::UI::Image>();
    // BlueMoney gets its icon through the last branch, which gives Icon_Currency_Money. A counter
    // added for another currency would show the money icon too, unless it gets a branch here.
    icon->SetSprite(Engine::Rendering::Sprite::Create(std::string("Icon_Currency_") + (type == CurrencyType::Gem ? "Gem" : type == CurrencyType::Energy ? "Energy" : "Money"), Engine::Rect()));
    auto counter = go->AddComponent<Core::Shop::ShopCurrencyCounterUI>();
    counter->currencyType = type;
    counter->counterText = DataText("Value", go->transform());
    counter->animatedObject = icon->transform();
  }
}

// The button of an offer family that brings its own (one-time, generic) onto `button`; false for others.
bool AddFamilyOfferButton(IAP::IAPOffer& offer, Engine::UI::Button& button) {
  // Stays null when neither cast matches, which is how an offer without a button type of its own
  // is told apart.
  Ptr<Core::Offers::OfferHudButton> family;
  if (dynamic_cast<Core::Offers::OneTimeOffer*>(&offer))
    family = button.gameObject()->AddComponent<Core::Offers::OneTimeOfferButton>();
  else if (dynamic_cast<Core::Offers::GenericOffer*>(&offer))
    family = button.gameObject()->AddComponent<Core::Offers::GenericOfferButton>();
  if (!family) return false;
  family->button = Ptr<Engine::UI::Button>(&button);
  // The countdown is built under the button. Returning true tells BuildOffersPanel to add no click
  // listener, so one tap is not handled twice.
  family->timerUI = OfferCountdown(button.transform());
  return true;
}

// Review mode only: a button per offer, shown while its offer is active; its tap opens the offer.
Ptr<Core::Shop::ShopOffersPanel> BuildOffersPanel(Engine::Transform* parent) {
  // The panel is created even when no offers provider is found and is then simply empty.
  // ShopUITemplate uses its object for the awake queue, so the result must not be null.
  auto go = Engine::UI::CreateUIObject("OffersPanel", parent);
  go->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  auto panel = go->AddComponent<Core::Shop::ShopOffersPanel>();
  if (auto* offers = Infrastructure::Services::Service::Find<IAP::IAPOffersProvider>())
    for (const auto& offer : offers->allOffers) {
      // Empty slots are skipped, so an index in the panel's offersData need not match the index in
      // allOffers.
      if (!offer) continue;
      auto button = WindowButton(("Offer_" + offer->UniqueID()).c_str(), go->transform());
      LocalizedLabel("Label", button->transform(), "shop_offer_open", "Offer");
      // The click listener gets its own pointer, since the loop's reference is gone by the time of
      // a tap. It checks the pointer again then, in case the offer no longer exists.
      Ptr<IAP::IAPOffer> shown = offer;
      // The one-time and generic offers' own buttons open their windows; the generic one shows its countdown.
      if (!AddFamilyOfferButton(*offer, *button))
        button->onClick.AddListener([shown] {
          if (shown) shown->ShowOffer();
        });
      panel->offersData.push_back({shown, Ptr<GameObject>(button->gameObject())});
    }
  // Has to come after the loop, when offersData and the buttons are complete.
  panel->CollectButtons();
  return panel;
}

// The component sits on the outer object and the visible part is a child, so hiding the content
// leaves the card active and able to show it again.
void BuildNoAdsCard(Core::UI::ShopUI& window, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject("NoAdsCard", parent);
  auto card = go->AddComponent<Core::Offers::NoAdsShopOffer>();
  auto content = Sized("Content", go->transform(), {900.0f, 200.0f});
  content->AddComponent<Engine::UI::Image>();
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  card->content = content;
  LocalizedLabel("Title", content->transform(), "shop_no_ads", "No ads");
  card->gemsCountText = DataText("Gems", content->transform());
  card->costCount = DataText("Price", content->transform());
  card->purchaseButton = WindowButton("Purchase", content->transform());
  LocalizedLabel("Label", card->purchaseButton->transform(), "offer_buy", "Buy");
  card->isNeedHideShopUI = true;
  content->SetActive(false);
  window.noAdsOffer = card;
}

// Uses the same split between card and content as the no-ads card. The one card receives the whole
// ladder, with product and display entry at matching indexes: 0 is x1.5, 1 is x2, 2 is x2.5 and 3
// is x3.
void BuildIncomeCard(Core::UI::ShopUI& window, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject("IncomeMultiplierCard", parent);
  auto card = go->AddComponent<Core::Shop::IncomeMultiplierShopOffer>();
  auto content = Sized("Content", go->transform(), {900.0f, 200.0f});
  content->AddComponent<Engine::UI::Image>();
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  card->content = content;
  card->multiplierIcon = Engine::UI::CreateUIObject("Icon", content->transform())->AddComponent<Engine::UI::Image>();
  card->headerText = DataText("Header", content->transform());
  card->descriptionText = DataText("Description", content->transform());
  card->priceText = DataText("Price", content->transform());
  card->purchaseButton = WindowButton("Purchase", content->transform());
  LocalizedLabel("Label", card->purchaseButton->transform(), "offer_buy", "Buy");
  // "Income x2": the entry's description after the localized word; the description's own
  // argument takes the coloured value.
  auto localized = [](const char* key) {
    return Ptr<Core::Localization::LocalizationObject>(
        &ContentAssets::Current().Get<Core::Localization::LocalizationObject>(std::string("Localization_") + key));
  };
  card->simpleFormatSet.LocalizationObject = localized("shop_income_multiplier_header");
  card->simpleFormatSet.format = "{0} {1}";
  card->descriptionLocalizationSetter.LocalizationObject = localized("shop_income_multiplier_description");
  card->descriptionLocalizationSetter.format = "{0}";
  // One blank argument goes into the list, so index 0, set as indexToSet below, has a place for
  // the value.
  card->descriptionLocalizationSetter.AdditionalFormatObjectsToText = {Core::Localization::FormatObject{}};
  card->indexToSet = 0;
  for (const auto& multiplier : IncomeMultiplierProducts()) {
    card->productsData.push_back(multiplier.product);
    card->shopItemData.push_back(multiplier.entry);
  }
  content->SetActive(false);
  window.moneyMultiplierOffer = card;
}

// ---- The review-only cards: the truck's manager from the store, a piggy bank filled at a tap and
// the elite business pass.

void BuildManagersCard(Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject("ManagersCard", parent);
  // Switched off before the card component is added and on again at the end, so the card's fields
  // are filled before its object becomes active. The piggy bank and business pass cards below are
  // built the same way.
  go->SetActive(false);
  auto card = go->AddComponent<Core::Shop::ManagersShopOffer>();
  LocalizedLabel("Title", go->transform(), "shop_managers", "Managers");
  auto rows = Engine::UI::CreateUIObject("Rows", go->transform());
  rows->AddComponent<Engine::UI::VerticalLayoutGroup>();
  card->partParrent = rows->transform();
  // The rows themselves are not made here: the card gets this template, a parent for the rows and
  // the data below. The builder captures nothing, so it can run after this function has returned.
  card->partTemplate = Engine::UI::UITemplate("ManagerShopOfferPart", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({900.0f, 160.0f});
    root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto row = root.AddComponent<Core::Shop::ManagerShopOfferPart>();
    row->businessImage = Engine::UI::CreateUIObject("Business", root.transform())->AddComponent<Engine::UI::Image>();
    row->headerText = DataText("Header", root.transform());
    row->buyButton = WindowButton("Buy", root.transform());
    row->costText = DataText("Price", row->buyButton->transform());
    row->boughtObject = Engine::UI::CreateUIObject("Bought", root.transform());
    LocalizedLabel("Label", row->boughtObject->transform(), "shop_manager_bought", "Manager hired!");
    row->boughtObject->SetActive(false);
    row->buySounds = {Audio::AudioKey::UI_Button_Special_1};
  });
  // One entry holds the spot, its store product, the header and the picture, in the order of the
  // struct's fields. A further manager needs a further entry here.
  card->managerPartData = {{kTruckManagerSpot, Ptr<IAP::IAPProductData>(&TruckManagerProduct()), "Hot dog truck",
                            Engine::Rendering::Sprite::Create("Business_H1_HotDog_Truck", Engine::Rect())}};
  // The panel stays on and its content is hidden further down, so the component remains active
  // while nothing is drawn.
  auto panel = Engine::UI::CreateUIObject("BoughtPanel", go->transform());
  card->onBoughtUI = panel->AddComponent<Core::Shop::ManagersBoughtUI>();
  auto content = Engine::UI::CreateUIObject("Content", panel->transform());
  card->onBoughtUI->content = content->AddComponent<Engine::UI::CanvasGroup>();
  LocalizedLabel("Title", content->transform(), "shop_manager_bought", "Manager hired!");
  card->onBoughtUI->headerText = DataText("Header", content->transform());
  card->onBoughtUI->businessImage = Engine::UI::CreateUIObject("Business", content->transform())->AddComponent<Engine::UI::Image>();
  card->onBoughtUI->okButton = WindowButton("Ok", content->transform());
  LocalizedLabel("Label", card->onBoughtUI->okButton->transform(), "shop_ok", "OK");
  card->onBoughtUI->okSounds = {Audio::AudioKey::UI_Button_Simple_1};
  content->SetActive(false);
  go->SetActive(true);
}

void BuildPiggyBankCard(Engine::Transform* parent) {
  auto go = Sized("PiggyBankCard", parent, {900.0f, 200.0f});
  go->SetActive(false);
  go->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto card = go->AddComponent<Core::Shop::PiggyBankShopOffer>();
  LocalizedLabel("Title", go->transform(), "piggy_bank_title", "Piggy bank");
  card->gemsCountText = DataText("Gems", go->transform());
  // With this format 50 gems read +50, while the money format below prints the number without a
  // sign.
  card->gemCountTextFormat = "+{0}";
  card->moneyCountText = DataText("Money", go->transform());
  card->moneyCountTextFormat = "{0}";
  card->purchaseButton = WindowButton("Fill", go->transform());
  LocalizedLabel("Label", card->purchaseButton->transform(), "shop_piggy_fill", "Fill");
  go->SetActive(true);
}

// Wires a single button and no amount or price text, unlike the piggy bank card above.
void BuildBusinessPassCard(Engine::Transform* parent) {
  auto go = Sized("BusinessPassCard", parent, {900.0f, 160.0f});
  go->SetActive(false);
  auto card = go->AddComponent<Core::Shop::BusinessPassShopOffer>();
  card->purchaseButton = WindowButton("Open", go->transform());
  LocalizedLabel("Label", card->purchaseButton->transform(), "shop_business_pass", "Business pass");
  go->SetActive(true);
}

// ---- The piggy bank.

Ptr<Engine::UI::RectTransform> RectPart(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  // Unlike Sized, this adds no LayoutElement and returns the rect, which is the type several
  // animation fields take. The part has no graphic, so callers add an Image when something must be
  // drawn.
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta(size);
  return Ptr<Engine::UI::RectTransform>(RectOf(*go));
}

Ptr<Engine::UI::Image> ImagePart(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  return RectPart(name, parent, size)->gameObject()->AddComponent<Engine::UI::Image>();
}

// The counter's content is its own object, so hiding the content hides the value with it.
// BuildBoughtOverlay makes two of these, one for BlueMoney and one for Gem.
Ptr<Core::UI::PiggyBank_CurrencyUI> BankCounter(const char* name, Engine::Transform* parent, CurrencyType currency) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  auto counter = go->AddComponent<Core::UI::PiggyBank_CurrencyUI>();
  counter->currencyType = currency;
  counter->content = go;
  counter->valueText = DataText("Value", go->transform());
  return counter;
}

// After the purchase: a pig broken in three stages by taps, and the two counters counting up.
Ptr<Core::UI::PiggyBank::PiggyBankBoughtUI> BuildBoughtOverlay(Engine::Transform* parent) {
  // Stretched over its parent, the window root: anchors from 0 to 1 with a size delta of 0 follow
  // the parent's size.
  auto go = Engine::UI::CreateUIObject("BoughtOverlay", parent);
  auto* rect = RectOf(*go);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto overlay = go->AddComponent<Core::UI::PiggyBank::PiggyBankBoughtUI>();
  auto content = Engine::UI::CreateUIObject("Content", go->transform());
  overlay->content = content->AddComponent<Engine::UI::CanvasGroup>();
  // At rest the overlay is hidden in three ways: alpha 0, raycasts blocked off and, at the end,
  // the content inactive. Showing it means undoing all three, or it stays invisible or lets taps
  // through.
  overlay->content->SetAlpha(0.0f);
  overlay->content->SetBlocksRaycasts(false);
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto catcher = Engine::UI::CreateUIObject("ClickCatcher", content->transform());
  // A button needs a graphic that receives raycasts, and this image is the one for the catcher.
  catcher->AddComponent<Engine::UI::Image>();
  overlay->clickCatcher = catcher->AddComponent<Engine::UI::Button>();
  LocalizedLabel("Hint", content->transform(), "piggy_bank_tap", "Tap to break it!");
  overlay->piggyImage = ImagePart("Pig", content->transform(), {400.0f, 400.0f});
  // Scale 0 keeps the pig out of sight even after the content is turned on, until something scales
  // it up.
  overlay->piggyImage->transform()->SetLocalScale(Engine::Vector3(0.0f));
  // List order is the order of breaking: intact, cracked, broken. Each pass starts from a new
  // entry with its own sprite and sparks, so nothing carries over from the stage before. The burst
  // in finalParticles is separate from these.
  for (const char* stage : {"Pig_Intact", "Pig_Cracked", "Pig_Broken"}) {
    Core::UI::PiggyBank::PiggyBankBoughtUI::PiggyStage entry;
    entry.piggySprite = Engine::Rendering::Sprite::Create(stage, Engine::Rect());
    auto sparks = Engine::UI::CreateUIObject((std::string(stage) + "_Sparks").c_str(), content->transform());
    entry.playParticleSystem = {sparks->AddComponent<Engine::ParticleSystem>()};
    overlay->piggyStages.push_back(entry);
  }
  overlay->finalParticles = {Engine::UI::CreateUIObject("BreakBurst", content->transform())->AddComponent<Engine::ParticleSystem>()};
  overlay->moneyUI = BankCounter("Money", content->transform(), CurrencyType::BlueMoney);
  overlay->gemUI = BankCounter("Gems", content->transform(), CurrencyType::Gem);
  content->SetActive(false);
  return overlay;
}

// Two components on the root share the window: PiggyBankUI gets the buttons, the price and the
// overlay, and PiggyBankUIAnimation gets the moving parts, counters and timer. Both are wired
// here, so a part renamed or moved has to be reassigned on the right one.
void BuildPiggyBankWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::PiggyBank::PiggyBankUI>();
  auto animation = root.AddComponent<Core::UI::PiggyBank::PiggyBankUIAnimation>();
  Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  animation->content = content->AddComponent<Engine::UI::CanvasGroup>();
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  LocalizedLabel("Title", panel->transform(), "piggy_bank_title", "Piggy bank");
  animation->cartBG = RectPart("Cart", panel->transform(), {800.0f, 700.0f});
  animation->cartBG->gameObject()->AddComponent<Engine::UI::Image>();
  // Parent of the rays, pig, coins, shadows and gem text, so these parts move along when the cart
  // is moved.
  auto* cart = animation->cartBG.get();
  animation->goldPigRays = Engine::UI::CreateUIObject("Rays", cart);
  animation->goldPigRays->AddComponent<Engine::UI::Image>();
  animation->pigImage = ImagePart("Pig", cart, {400.0f, 400.0f});
  // A child of the plain pig with the same size, so it covers that pig and follows its movement
  // and scale. The animation keeps the transition effect here and not the image.
  animation->goldPigImage = ImagePart("GoldPig", animation->pigImage->transform(), {400.0f, 400.0f})
                                ->gameObject()
                                ->AddComponent<Engine::UI::UITransitionEffect>();
  for (const char* coin : {"Coin_1", "Coin_2", "Coin_3", "Coin_4"}) {
    animation->moneyPile.push_back(RectPart(coin, cart, {80.0f, 80.0f}));
    animation->moneyPile.back()->gameObject()->AddComponent<Engine::UI::Image>();
  }
  for (const char* shadow : {"PigShadow", "CoinsShadow"}) animation->shadows.push_back(ImagePart(shadow, cart, {300.0f, 60.0f}));
  // Needs the coins above to exist, because front() on an empty vector is undefined. The vector
  // points 15 units down and applies to the first coin.
  animation->fallPunchTransforms.push_back({animation->moneyPile.front(), Engine::Vector3(0.0f, -15.0f, 0.0f), 0.5f});
  animation->gemCountText = DataText("GemReward", cart);
  auto progress = RectPart("Progress", panel->transform(), {700.0f, 80.0f});
  animation->progressBarPanel = progress;
  animation->progressBarFill = ImagePart("Fill", progress.get(), {700.0f, 80.0f});
  // The fill amount has an effect in Filled mode: 0 draws nothing, and 0.5 would draw half of the
  // image.
  animation->progressBarFill->SetType(Engine::UI::Image::Type::Filled);
  animation->progressBarFill->SetFillAmount(0.0f);
  animation->progressBarRed = ImagePart("Red", progress.get(), {700.0f, 80.0f});
  // Reads the colour, changes its alpha and writes it back, so the overlay keeps its tint and
  // starts fully transparent.
  auto red = animation->progressBarRed->color();
  red.a = 0.0f;
  animation->progressBarRed->SetColor(red);
  animation->progressBarCounter = DataText("Counter", progress.get());
  animation->progressBarMaxCounter = DataText("MaxCounter", progress.get());
  animation->timerPanel = RectPart("TimerPanel", panel->transform(), {400.0f, 80.0f});
  LocalizedLabel("Label", animation->timerPanel.get(), "piggy_bank_time_left", "Time left");
  auto timer = DataText("Timer", animation->timerPanel.get())->gameObject()->AddComponent<Core::Helpers::TimerWithUI>();
  // The timer was added to the text's own object, so looking there finds the text that DataText
  // made.
  timer->timerText = timer->gameObject()->GetComponent<Engine::UI::Text>();
  animation->timerWithUI = {timer};
  window->getButton = WindowButton("Get", panel->transform());
  LocalizedLabel("Label", window->getButton->transform(), "piggy_bank_get", "Get");
  window->buyButton = WindowButton("Buy", panel->transform());
  LocalizedLabel("Label", window->buyButton->transform(), "offer_buy", "Buy");
  window->priceText = DataText("Price", window->buyButton->transform());
  window->closeButton = WindowButton("Close", panel->transform());
  LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
  // Parented to the root and not to the content, so the overlay can be shown while the window's
  // content is hidden.
  window->piggyBankBoughtUI = BuildBoughtOverlay(root.transform());
  content->SetActive(false);
}

}  // namespace

// Assembles the shop in an order that matters. The rows appear from top to bottom as they are
// built, and the gem, money and energy rows must exist before the auto scroll loop reads
// currencyItemBars. The offers panel is made first because the awake queue needs it later.
Engine::Template ShopUITemplate() {
  return Engine::UI::UITemplate("ShopUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::ShopUI>();
    Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    window->config.disablePlayerInput = true;
    LocalizedLabel("Title", panel->transform(), "shop_title", "Shop");
    BuildCounters(panel->transform());
    // The rows scroll inside the window; the scroll brings a currency's row into view.
    auto scroll = Engine::UI::CreateUIObject("Scroll", panel->transform());
    // The scroll object is its own viewport, 1000 by 1300; rows that add up to more height are
    // reached by scrolling.
    RectOf(*scroll)->SetSizeDelta({1000.0f, 1300.0f});
    auto scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->viewport = Ptr<Engine::UI::RectTransform>(RectOf(*scroll));
    auto rows = Engine::UI::CreateUIObject("Rows", scroll->transform());
    // Anchored at the top: a scroll position of 0 shows the first row.
    RectOf(*rows)->SetAnchorMin({0.5f, 1.0f});
    RectOf(*rows)->SetAnchorMax({0.5f, 1.0f});
    // With the pivot on the top edge too, the list grows downwards when a row becomes visible, and
    // its top stays in place.
    RectOf(*rows)->SetPivot({0.5f, 1.0f});
    rows->AddComponent<Engine::UI::VerticalLayoutGroup>();
    scrollRect->content = Ptr<Engine::UI::RectTransform>(RectOf(*rows));
    auto offersPanel = BuildOffersPanel(rows->transform());
    BuildGemRow(*window, rows->transform());
    BuildMoneyRow(*window, rows->transform());
    BuildEnergyRow(*window, rows->transform());
    BuildNoAdsCard(*window, rows->transform());
    BuildIncomeCard(*window, rows->transform());
    BuildManagersCard(rows->transform());
    BuildPiggyBankCard(rows->transform());
    BuildBusinessPassCard(rows->transform());
    // Placed on the panel and not among the rows, so it does not scroll away with them.
    AddMoneyMultiplierBadge(panel->transform());
    auto autoScroll = root.AddComponent<Core::Shop::ShopAutoScroll>();
    autoScroll->scrollRect = scrollRect;
    // The window keeps its bars under a more general type, so each is cast, and a bar of another
    // type would be left out. The three rows built above are created as Currency_ShopItemBar and
    // pass.
    for (const auto& bar : window->currencyItemBars)
      if (auto currencyBar = Ptr<Core::Shop::Currency_ShopItemBar>(dynamic_cast<Core::Shop::Currency_ShopItemBar*>(bar.get())))
        autoScroll->currencyItemBars.push_back(currencyBar);
    autoScroll->currencyBarShakePreset.strength = Engine::Vector3(0.08f, 0.08f, 0.0f);
    autoScroll->currencyBarShakePreset.duration = 0.4f;
    auto queue = root.AddComponent<Infrastructure::InitializationQueue>();
    // Two owners, the root first and then the offers panel, whose component lives on a separate
    // object inside the rows.
    queue->manualAwakeOwnersEditor = {Ptr<GameObject>(&root), Ptr<GameObject>(offersPanel->gameObject())};
    window->initializationQueue = queue;
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "shop_close", "Close");
    // Hidden last, when the window is complete. The root and its components stay on, so the window
    // can still be told to open.
    content->SetActive(false);
  });
}

// Image, button and ShopButton share the root, so the whole 160 by 160 square takes the tap. The
// red dot starts hidden and is handed to ShopButton.
Engine::Template ShopButtonTemplate() {
  return Engine::UI::UITemplate("ShopButton", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({160.0f, 160.0f});
    auto button = root.AddComponent<Core::UI::ShopButton>();
    root.AddComponent<Engine::UI::Image>();
    button->button = root.AddComponent<Engine::UI::Button>();
    LocalizedLabel("Label", root.transform(), "shop_open", "Shop");
    button->redDot = Engine::UI::CreateUIObject("RedDot", root.transform());
    button->redDot->AddComponent<Engine::UI::Image>();
    button->redDot->SetActive(false);
  });
}

Engine::Template PiggyBankUITemplate() { return Engine::UI::UITemplate("PiggyBankUI", BuildPiggyBankWindow); }

Engine::Template PiggyBankOpenButtonTemplate() {
  return Engine::UI::UITemplate("PiggyBankOpenButton", [](GameObject& root) {
    auto button = root.AddComponent<Core::UI::PiggyBank::PiggyBankOpenButton>();
    // The on-screen part comes from the shared offer button body, and the panel type and sibling
    // order below say where it goes on the screen.
    button->onScreenUIPart = OfferHudButtonBody(root);
    button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
    button->siblingOrder = 1;
    button->openButton = root.AddComponent<Engine::UI::Button>();
    button->buttonPanel = root.transform();
    auto progress = Engine::UI::CreateUIObject("Progress", root.transform());
    button->openButtonProgressPanel = progress;
    button->buttonProgressBarFill = ImagePart("Fill", progress->transform(), {140.0f, 24.0f});
    button->buttonProgressBarFill->SetType(Engine::UI::Image::Type::Filled);
    button->buttonProgressBarFill->SetFillAmount(0.0f);
    // The shine is put on the fill image's object, so it plays on the bar and not on the rest of
    // the button.
    button->buttonProgressBarFillEffect = button->buttonProgressBarFill->gameObject()->AddComponent<Engine::UI::UIShiny>();
    button->openButtonTimerPanel = Engine::UI::CreateUIObject("Timer", root.transform());
    auto timer = DataText("Time", button->openButtonTimerPanel->transform())->gameObject()->AddComponent<Core::Helpers::TimerWithUI>();
    // As in the piggy bank window, the timer and its text share one object.
    timer->timerText = timer->gameObject()->GetComponent<Engine::UI::Text>();
    button->timerWithUI = {timer};
    button->openButtonAlertIcon = Engine::UI::CreateUIObject("Alert", root.transform());
    button->openButtonAlertIcon->AddComponent<Engine::UI::Image>();
    auto point = Engine::UI::CreateUIObject("CollectedMoneyPoint", root.transform());
    button->collectedMoneyParticlePoint = point->transform();
    // A template of its own and not a child of the button, so the effect can be created when money
    // is collected, at the point stored above.
    button->collectedMoneyParticle = Engine::UI::UITemplate("PiggyBankCollectedMoney", [](GameObject& effect) {
      auto particles = effect.AddComponent<Engine::ParticleSystem>();
      // Plays once. Emission ends after 0.5 seconds and a particle lives 0.8 seconds, so the last
      // one is gone after about 0.5 + 0.8 = 1.3 seconds.
      particles->main.loop = false;
      particles->main.duration = 0.5f;
      particles->main.startLifetime = 0.8f;
    });
  });
}

// ---- The shop's controller and the income multipliers.

namespace {

// One row of the multiplier table. The product, display entry, store listing, modifier and change
// are all derived from it, so a new multiplier starts as a new row.
struct MultiplierSpec {
  // The product id in the store and the ending of the asset names and the address, so it must be
  // unique in the table.
  const char* id;
  IAP::ProductKey key;
  // The factor given to a Multiply modifier: on its own, 1.5 turns an income of 100 into 150.
  float value;
  // 0 for a multiplier kept for good.
  int seconds;
  // Parsed as a decimal for the listing, so it has to be a plain number without a currency sign.
  const char* price;
  // Shown as the entry's description and also part of the modifier's uniqueID, so labels must
  // differ between rows, and rewording one changes that id.
  const char* label;
};
// The dearer two last a day.
constexpr MultiplierSpec kMultipliers[] = {
    {"Income_Multiplier_x1_5", IAP::ProductKey::Income_Multiplier_x1_5, 1.5f, 0, "2.99", "x1.5"},
    {"Income_Multiplier_x2", IAP::ProductKey::Income_Multiplier_x2, 2.0f, 0, "4.99", "x2"},
    {"Income_Multiplier_x2_5", IAP::ProductKey::Income_Multiplier_x2_5, 2.5f, 24 * 3600, "4.99", "x2.5"},
    {"Income_Multiplier_x3", IAP::ProductKey::Income_Multiplier_x3, 3.0f, 24 * 3600, "7.99", "x3"}};

// The one place the address is made. The registration, the purchase item's reference and the
// change's name all use it and have to agree; Income_Multiplier_x2 gives
// StatModifiers/Income_Multiplier_x2.
std::string MultiplierAddress(const MultiplierSpec& spec) { return std::string("StatModifiers/") + spec.id; }

// Returns the shared modifier for a table row, making it on first use. The seconds pick the type:
// 0 gives a plain FloatModifier, and 24 * 3600 = 86400 gives a TimeFloatModifier with that work
// time. The uniqueID is built from the label, so x2 becomes income_multiplier_x2.
Stats::FloatModifier& MultiplierModifier(const MultiplierSpec& spec) {
  // Used for both kinds: a TimeFloatModifier is passed as the FloatModifier it derives from, and
  // its work time is set afterwards.
  auto fill = [&](Stats::FloatModifier& m) {
    m.uniqueID = std::string("income_multiplier_") + spec.label;
    m.Construct(spec.value, Stats::ModifierValueType::Multiply);
  };
  auto& assets = ContentAssets::Current();
  // Differs from the Modifier_Item_ prefix of the purchase item, so the two assets of one
  // multiplier keep separate names.
  const std::string name = std::string("Modifier_") + spec.id;
  if (spec.seconds == 0) return assets.Get<Stats::FloatModifier>(name, fill);
  return assets.Get<Stats::TimeFloatModifier>(name, [&](Stats::TimeFloatModifier& m) {
    fill(m);
    m.timeSettings.modifierWorkTimeInSeconds = spec.seconds;
  });
}

// The change a purchase makes: the multiplier onto the player's income stat.
void FillMultiplierChange(Stats::StatModifier& change, const MultiplierSpec& spec) {
  // Named by its address: the copy a purchase loads is known by the name (ModifiersProductsHelper).
  change.SetName(MultiplierAddress(spec));
  // Points at the shared modifier, so the change loaded by address and the one made in
  // FillModifiersProductsHelper add the same object.
  change.modifierToAdd = Ptr<Stats::ModifierBase>(&MultiplierModifier(spec));
  // The stat is looked up when this fill runs and not when the address is registered, so it comes
  // from the player stats in use at that time.
  change.addToStat = Ptr<Stats::StatBase>(PlayerStatsOfTheRun().incomeMultiplierStat.get());
}

}  // namespace

// The main service queue registers this same object, so the uniqueID is set once, when the
// controller is first created.
Core::Shop::ShopController& ShopControllerAsset() {
  return ContentAssets::Current().Get<Core::Shop::ShopController>("ShopController",
                                                                  [](Core::Shop::ShopController& shop) { shop.uniqueID = "shop_controller"; });
}

// Builds the ladder in table order. The vector is new on each call, but the products and entries
// it points to are shared assets, filled when first made. BuildIncomeCard copies the pairs into
// the shop card.
std::vector<IncomeMultiplier> IncomeMultiplierProducts() {
  auto& assets = ContentAssets::Current();
  std::vector<IncomeMultiplier> ladder;
  for (const auto& spec : kMultipliers) {
    auto& product = assets.Get<IAP::IAPProductData>(std::string("IAPProduct_") + spec.id, [&](IAP::IAPProductData& p) {
      p.SetName(spec.id);
      p.id = spec.id;
      p.key = spec.key;
      auto& item = assets.Get<IAP::IAPModifierItem>(std::string("Modifier_Item_") + spec.id, [&](IAP::IAPModifierItem& i) {
        // The item names the change by address and holds no pointer to it, so the change is loaded
        // through the registry. RegisterIncomeMultiplierAssets has to have run before that load.
        i.modifierRef = Engine::Assets::AssetReferenceT<Stats::StatModifier>(MultiplierAddress(spec));
      });
      p.items = {Ptr<IAP::IAPItem>(&item)};
    });
    auto& entry = assets.Get<Core::Shop::ShopItemData>(std::string("ShopItem_") + spec.id, [&](Core::Shop::ShopItemData& data) {
      data.key = spec.key;
      data.description = spec.label;
      data.icon = Engine::Rendering::Sprite::Create(std::string("Icon_") + spec.id, Engine::Rect());
    });
    ladder.push_back({Ptr<IAP::IAPProductData>(&product), Ptr<Core::Shop::ShopItemData>(&entry)});
  }
  return ladder;
}

// The store's side of the same table. The listed ids equal those set in IncomeMultiplierProducts,
// which is what ties a store entry to its product.
std::vector<Engine::Devices::StoreProduct> IncomeMultiplierListing() {
  std::vector<Engine::Devices::StoreProduct> listing;
  for (const auto& spec : kMultipliers) {
    Engine::Devices::StoreProduct product;
    product.id = spec.id;
    product.type = Engine::Devices::StoreProductType::Consumable;
    product.available = true;
    // The text 2.99 becomes the decimal 2.99, and the currency is named separately on the next
    // line.
    Engine::Decimal::TryParse(spec.price, product.localizedPrice);
    product.isoCurrencyCode = "USD";
    listing.push_back(product);
  }
  return listing;
}

// Pairs each product key with its change, kept as a separate asset under StatModifier_ plus the
// id. FillMultiplierChange gives it the same name as the change registered by address, so the two
// can be matched by name. Entries are appended without clearing, so a second call on one helper
// would list them twice.
void FillModifiersProductsHelper(IAP::ModifiersProductsHelper& helper) {
  for (const auto& spec : kMultipliers) {
    auto& change = ContentAssets::Current().Get<Stats::StatModifier>(std::string("StatModifier_") + spec.id,
                                                                     [&](Stats::StatModifier& c) { FillMultiplierChange(c, spec); });
    helper.modifierProducts.push_back({spec.key, Ptr<Stats::StatModifier>(&change)});
  }
}

// Returns the shared modifiers themselves, permanent and timed alike, in table order. Those that
// do not exist yet are created by this call.
std::vector<Ptr<Stats::ModifierBase>> IncomeMultiplierModifiers() {
  std::vector<Ptr<Stats::ModifierBase>> modifiers;
  for (const auto& spec : kMultipliers) modifiers.emplace_back(&MultiplierModifier(spec));
  return modifiers;
}

// Registers a builder for each address, so a change is filled when it is loaded. The builder keeps
// its own copy of the table row and needs nothing from this loop later. RegisterServiceAssets
// calls this along with its other registrations.
void RegisterIncomeMultiplierAssets() {
  for (const auto& spec : kMultipliers)
    Engine::Assets::AssetRegistry::RegisterDataAsset<Stats::StatModifier>(
        MultiplierAddress(spec), [spec](Stats::StatModifier& change) { FillMultiplierChange(change, spec); });
}

}  // namespace Content
