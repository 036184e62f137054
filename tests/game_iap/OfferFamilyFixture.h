#pragma once
// The purchase service with the services an offer family reads (the game clock and the grades),
// a UI root, the no-internet warning and a chain that grants every turn at once. Item cards carry
// a particle helper whose "Lit" child switches on when the card plays its reward.
#include <memory>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"
#include "game/Core/UI/UIProvider/IUIChainProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/OrvantaManager.h"

namespace IAPTesting {

using Core::ConsumableItems::CurrencyConsumableItem;

class OfferFamilyTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    MakeUIRoot();
    warnings.noInternetWarningPrefab = Engine::Template("test_no_internet", [](Engine::GameObject& root) {
      root.AddComponent<NoInternetWarning>()->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
    });
    warnings.ManualAwake();
    grades.uniqueID = "grades";
    grades.gradesData = {{Grade(1), 0, 5}, {Grade(2), 5, 10}, {Grade(3), 10, 20},
                         {Grade(4), 20, 50}, {Grade(5), 50, 100}, {Grade(6), 100, 200}};
    activator.activatorData.showAfterAreaIndex = 0;
  }
  void TearDown() override {
    Core::UI::Providers::NoInternetWarningUIProvider::Instance = nullptr;
    OrvantaSpace::OrvantaManager::initialized = false;
    IAPTest::TearDown();
  }
  static Core::IAP::IAPGrade Grade(int n) { return static_cast<Core::IAP::IAPGrade>(n); }

  // Store products of the listing and the catalogue, each at `price` USD.
  Core::IAP::IAPProductData& StoreProduct(const std::string& id, const char* price) {
    listing.push_back({id, StoreProductType::Consumable, true, Price(price), "USD"});
    auto& product = *products.emplace_back(std::make_unique<Core::IAP::IAPProductData>(id));
    catalogue.productsData.push_back(Ptr<Core::IAP::IAPProductData>(&product));
    return product;
  }
  CurrencyConsumableItem& MoneyItem(uint64_t amount) {
    auto& item = *items.emplace_back(std::make_unique<CurrencyConsumableItem>());
    item.currency = {CurrencyType::BlueMoney, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = Engine::Template("test_currency_card", [](Engine::GameObject& card) {
      card.AddComponent<Core::UI::ConsumableItems::CurrencyConsumableItemUI>();
    });
    return item;
  }
  static Engine::Template CardTemplate() {
    return Engine::Template("test_card", [](Engine::GameObject& card) {
      auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
      view->descriptionText = Engine::UI::CreateUIObject("Amount", card.transform())->AddComponent<Engine::UI::Text>();
      view->nameText = Engine::UI::CreateUIObject("Name", card.transform())->AddComponent<Engine::UI::Text>();
      auto particles = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemParticleHelper>();
      particles->particleSettings = {{typeid(CurrencyConsumableItem), {}}};
      auto lit = Engine::UI::CreateUIObject("Lit", card.transform());
      lit->SetActive(false);
      particles->enabledObjects = {lit};
    });
  }
  static bool Lit(const Core::UI::ConsumableItems::ConsumableItemView& card) {
    auto lit = card.transform()->Find("Lit");
    return lit && lit->gameObject()->activeSelf();
  }
  static Ptr<Engine::UI::Text> TextUnder(Engine::GameObject& parent, const char* name) {
    return Engine::UI::CreateUIObject(name, parent.transform())->AddComponent<Engine::UI::Text>();
  }
  static Ptr<Engine::UI::Button> ButtonUnder(Engine::GameObject& parent, const char* name) {
    return Engine::UI::CreateUIObject(name, parent.transform())->AddComponent<Engine::UI::Button>();
  }
  // The parts every bundle window has, under a hidden "Content"; returns the content.
  template <class Window>
  static Ptr<Engine::GameObject> BundleWindow(Window& ui, Engine::GameObject& root) {
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    ui.content = content->template AddComponent<Engine::UI::CanvasGroup>();
    ui.itemsLayout =
        Engine::UI::CreateUIObject("Items", content->transform())->template AddComponent<Engine::UI::HorizontalLayoutGroup>();
    ui.priceText = TextUnder(*content, "Price");
    ui.worthText = TextUnder(*content, "Worth");
    ui.purchaseButton = ButtonUnder(*content, "Purchase");
    ui.closeButton = ButtonUnder(*content, "Close");
    ui.itemViewPrefab = CardTemplate();
    content->SetActive(false);
    return content;
  }
  // Every turn of `chain` is granted at once; the orders are kept.
  void GrantTurns(Core::UI::Providers::IUIChainProvider& chain) {
    chain.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      chainOrders.push_back(d.order);
      if (d.mainAction) d.mainAction();
    });
  }
  // The services of a run; the store answers within two frames.
  void StartServices() {
    InAppStore::SetListing(listing);
    Start();
    OrvantaSpace::OrvantaManager::initialized = true;
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(tracker.get());
    locator->Register(&grades);
  }
  // The game closed for `hours` (the game clock runs on).
  void Away(double hours) {
    world->clock().Jump(hours * 3600.0);
    tracker->SyncTimeImmediately();
  }
  // Counts the offer's requests to start and grants them.
  void Admit(Core::IAP::IAPOffer& offer) {
    offer.activator = Ptr<Core::IAP::IAPOfferActivator>(&activator);
    offer.OnInvokeRequest.Add([this](Core::IAP::IAPOffer* o, Core::IAP::InvokeRequestType) {
      requests++;
      o->Invoke();
    });
  }
  static void Tap(Engine::UI::Button* b) { b->onClick.Invoke(); }
  uint64_t Balance(CurrencyType t) const { return currency->GetValue(t); }

  std::vector<Engine::Devices::StoreProduct> listing = {{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"},
                                                         {"pack", StoreProductType::NonConsumable, true, Price("12"), "EUR"}};
  std::vector<std::unique_ptr<Core::IAP::IAPProductData>> products;
  std::vector<std::unique_ptr<CurrencyConsumableItem>> items;
  Core::UI::Providers::NoInternetWarningUIProvider warnings;
  Core::IAP::IAPOfferSpendAreaActivator activator;
  Core::IAP::IAPGradesService grades;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::vector<float> chainOrders;
  int requests = 0;
};

}  // namespace IAPTesting
