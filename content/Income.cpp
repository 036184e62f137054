#include "content/Income.h"
#include "content/ItemCards.h"

#include <string>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/UI.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/Demand/DemandActorSpawnerHelper.h"
#include "game/Core/Demand/DemandBasedActorSpawner.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Demand/UI/DemandEnergyDecreaseUI.h"
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"
#include "game/Core/Demand/UI/DemandSpawnerTimerUI.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Income/BusinessIncomeProvider.h"
#include "game/Core/Income/IncomeCounter.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeOffer.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/BusinessIncomeStatsHolder.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeAutoCollectToggle.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeManagerUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeProgressBar.h"
#include "game/Helpers/LoopAnimations/LoopPunchAnim.h"
#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/UI/Foundation/CustomProgressBar.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Content {

namespace P = Core::UI::Providers;
namespace BI = Core::UI::BusinessIncome;
using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;

namespace {

constexpr const char* kEnergyDecreaseLabel = "Demand/EnergyDecreaseLabel";
constexpr const char* kTruckIncomeStats = "Stats/BusinessIncome_H1";

Core::IAP::IAPProductData& ProductWithoutItems(const char* id) {
  return ContentAssets::Current().Get<Core::IAP::IAPProductData>(std::string("IAPProduct_") + id, [id](Core::IAP::IAPProductData& p) {
    p.SetName(id);
    p.id = id;
    p.type = 0;
  });
}

Core::ConsumableItems::DemandEnergyConsumableItem& EnergyItem(const char* name, uint64_t value) {
  return ContentAssets::Current().Get<Core::ConsumableItems::DemandEnergyConsumableItem>(name, [&](auto& item) {
    item.uniqueID = name;
    item.nameFormat = "Energy";
    item.descriptionFormat = "{0}";
    item.iconTemplate = DemandEnergyItemCardTemplate();
    item.addValue = value;
  });
}

void FillDemandService(Core::Demand::DemandService& service) {
  service.rvOfferItem = Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&EnergyItem("Energy_Offer_Rv", 100));
  service.tutorialOfferItem = Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&EnergyItem("Energy_Offer_Tutorial", 100));
  service.iapOfferItem = Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&EnergyItem("Energy_Offer_Purchase", 500));
  service.productData = Ptr<Core::IAP::IAPProductData>(&ProductWithoutItems(kEnergyRestoreProductId));
}

template <class T>
T& Item(const char* name, Core::Offers::OfflineIncomeItemType, float multiplier) {
  return ContentAssets::Current().Get<T>(name, [multiplier](T& item) { item.rewardMultiplier = multiplier; });
}

void FillOfflineIncomeOffer(Core::Offers::OfflineIncomeOffer& offer) {
  using Core::Offers::OfflineIncomeItemType;
  auto& free = Item<Core::Offers::OfflineIncomeFreeItem>("OfflineIncome_Free", OfflineIncomeItemType::Free, 1.0f);
  auto& rv = Item<Core::Offers::OfflineIncomeRvItem>("OfflineIncome_Rv", OfflineIncomeItemType::Rv, 3.0f);
  auto& currency = Item<Core::Offers::OfflineIncomeCurrencyItem>("OfflineIncome_Currency", OfflineIncomeItemType::Currency, 5.0f);
  auto& iap = Item<Core::Offers::OfflineIncomeIAPItem>("OfflineIncome_IAP", OfflineIncomeItemType::IAP, 10.0f);
  iap.productData.id = kOfflineIncomeProductId;
  offer.rewardsData = {Ptr<Core::Offers::OfflineIncomeItem>(&free), Ptr<Core::Offers::OfflineIncomeItem>(&rv),
                       Ptr<Core::Offers::OfflineIncomeItem>(&currency), Ptr<Core::Offers::OfflineIncomeItem>(&iap)};
}

// A window's content that fades in and out through the appear and disappear helpers.
Ptr<Engine::UI::CanvasGroup> FadingContent(GameObject& root, Ptr<GameObject>& panel) {
  Ptr<GameObject> content;
  panel = WindowContent(root, content);
  auto group = content->AddComponent<Engine::UI::CanvasGroup>();
  Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
  content->SetActive(false);
  return group;
}

Ptr<Core::Helpers::TimerUI> TimerText(const char* name, Engine::Transform* parent) {
  auto text = DataText(name, parent);
  auto timer = text->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  timer->timerText = text;
  return timer;
}

void BuildRestoreOfferWindow(GameObject& root) {
  auto window = root.AddComponent<Core::Demand::DemandEnergyRestoreOfferUI>();
  Ptr<GameObject> panel;
  window->content = FadingContent(root, panel);
  // The player chooses before walking on.
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  window->demandEnergyBarText = DataText("Energy", panel->transform());
  auto bar = Engine::UI::CreateUIObject("EnergyBar", panel->transform());
  window->demandEnergyBar = bar->AddComponent<Core::UI::CustomProgressBar>();
  window->demandEnergyBar->fill = bar->AddComponent<Engine::UI::Image>();
  window->nextVisitorTimerUI = TimerText("NextVisitor", panel->transform());
  window->recoverEnergyValueText = DataText("RecoverValue", panel->transform());
  window->recoverEnergyTimerUI = TimerText("RecoverTimer", panel->transform());
  auto tutorial = Engine::UI::CreateUIObject("TutorialPanel", panel->transform());
  DataText("Text", tutorial->transform())->SetText("Your first energy is on us");
  window->tutorialPanel = tutorial;
  window->tutorialConsumableItemButton = WindowButton("TakeFree", panel->transform());
  window->rvConsumableItemButton = WindowButton("WatchVideo", panel->transform());
  window->iapConsumableItemButton = WindowButton("Buy", panel->transform());
  window->priceText = DataText("Price", window->iapConsumableItemButton->transform());
  window->continueWaitingButton = WindowButton("ContinueWaiting", panel->transform());
}

void FillRestoreOfferProvider(P::DemandEnergyRestoreOfferProvider& provider) {
  provider.demandEnergyRestoreOfferUIPrefab = Engine::UI::UITemplate("DemandEnergyRestoreOfferUI", BuildRestoreOfferWindow);
}

void BuildOfflineIncomeWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::OfflineIncome::OfflineIncomeUI>();
  Ptr<GameObject> panel;
  window->content = FadingContent(root, panel);
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  window->offlineTimeInfoText = DataText("OfflineTime", panel->transform());
  window->offlineTimeTextProvider = root.AddComponent<Core::UI::OfflineIncome::OfflineIncomeTimeTextProvider>();
  using Core::Offers::OfflineIncomeItemType;
  const struct {
    const char* name;
    OfflineIncomeItemType type;
  } kinds[] = {{"Free", OfflineIncomeItemType::Free},
               {"Rv", OfflineIncomeItemType::Rv},
               {"Currency", OfflineIncomeItemType::Currency},
               {"IAP", OfflineIncomeItemType::IAP}};
  for (const auto& kind : kinds) {
    auto button = WindowButton(kind.name, panel->transform());
    namespace OI = Core::UI::OfflineIncome;
    Ptr<OI::OfflineIncomeItemBar> bar;
    switch (kind.type) {
      case OfflineIncomeItemType::Free:
        bar = Ptr<OI::OfflineIncomeItemBar>(button->gameObject()->AddComponent<OI::OfflineIncomeFreeBar>().get());
        break;
      case OfflineIncomeItemType::Rv:
        bar = Ptr<OI::OfflineIncomeItemBar>(button->gameObject()->AddComponent<OI::OfflineIncomeRvBar>().get());
        break;
      case OfflineIncomeItemType::Currency:
        bar = Ptr<OI::OfflineIncomeItemBar>(button->gameObject()->AddComponent<OI::OfflineIncomeCurrencyBar>().get());
        break;
      default:
        bar = Ptr<OI::OfflineIncomeItemBar>(button->gameObject()->AddComponent<OI::OfflineIncomeIAPBar>().get());
        break;
    }
    bar->button = button;
    bar->incomeText = DataText("Income", button->transform());
    if (kind.type == OfflineIncomeItemType::Currency || kind.type == OfflineIncomeItemType::IAP)
      bar->priceText = DataText("Price", button->transform());
    // The coins burst for a second; the popup closes halfway through it.
    auto burst = Engine::UI::CreateUIObject("CollectVfx", button->transform())->AddComponent<Engine::ParticleSystem>();
    burst->main.duration = 1.0f;
    burst->main.loop = false;
    burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    bar->collectVfx = {burst};
    bar->hideOnCollected = {Ptr<GameObject>(bar->incomeText->gameObject())};
    window->bars.push_back(bar);
  }
}

void FillOfflineIncomeProvider(P::OfflineIncomeUIProvider& provider) {
  provider.offlineIncomeUIPrefab = Engine::UI::UITemplate("OfflineIncomeUI", BuildOfflineIncomeWindow);
}

Ptr<GameObject> Row(const char* name, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  go->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  return go;
}

void BuildIncomeRow(GameObject& root) {
  auto view = root.AddComponent<BI::BusinessIncomeView>();
  RectOf(root)->SetSizeDelta({900.0f, 200.0f});
  auto size = root.AddComponent<Engine::UI::LayoutElement>();
  size->SetPreferredWidth(900.0f);
  size->SetPreferredHeight(200.0f);
  root.AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto icon = Engine::UI::CreateUIObject("Icon", root.transform());
  view->businessIcon = icon->AddComponent<Engine::UI::Image>();
  view->businessNameText = DataText("Name", root.transform());
  view->incomeText = DataText("Income", root.transform());
  auto barGo = Engine::UI::CreateUIObject("IncomeBar", root.transform());
  auto bar = barGo->AddComponent<BI::BusinessIncomeProgressBar>();
  auto fill = Engine::UI::CreateUIObject("Fill", barGo->transform());
  bar->customSlider = barGo->AddComponent<Core::UI::CustomSlider>();
  fill->AddComponent<Engine::UI::Image>();
  RectOf(*fill)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  bar->customSlider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  bar->customSlider->fillBG = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*barGo));
  bar->customSlider->fill = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill));
  bar->customSlider->minFillValue = 0.05f;
  bar->progressText = DataText("Progress", barGo->transform());
  // Punches while the bar stands at its cap; the bar switches it on and off.
  auto punch = barGo->AddComponent<LoopPunchAnim>();
  punch->shakeTypes = LoopPunchAnim::ShakeType::Scale;
  punch->scaleAnimPreset.strength = Engine::Vector3(0.1f);
  punch->scaleAnimPreset.duration = 0.5f;
  punch->scaleAnimPreset.vibrato = 5;
  punch->scaleAnimPreset.elasticity = 1.0f;
  punch->scaleAnimPreset.timeout = 0.5f;
  punch->SetEnabled(false);
  bar->loopPunchAnimation = punch;
  view->progressBar = bar;
  auto buttons = Row("Buttons", root.transform());
  auto collectButton = WindowButton("Collect", buttons->transform());
  auto collect = collectButton->gameObject()->AddComponent<BI::BusinessIncomeCollectButton>();
  collect->button = collectButton;
  // Pulses while there is income to collect; the button plays and stops it.
  auto pulse = collectButton->gameObject()->AddComponent<LoopScaleAnim>();
  pulse->manualStart = true;
  pulse->targetScale = Engine::Vector3(1.1f);
  pulse->duration = 0.5f;
  pulse->ease = Engine::Tweening::Ease::InOutSine;
  collect->loopScaleAnimation = pulse;
  view->collectButton = collect;
  auto upgradeButton = WindowButton("Upgrade", buttons->transform());
  auto upgrade = upgradeButton->gameObject()->AddComponent<BI::BusinessIncomeUpgradeButton>();
  upgrade->button = upgradeButton;
  upgrade->nextUpgradeLevelText = DataText("Level", upgradeButton->transform());
  upgrade->upgradeCostText = DataText("Cost", upgradeButton->transform());
  view->upgradeButton = upgrade;
  auto toggleGo = Engine::UI::CreateUIObject("AutoCollect", buttons->transform());
  RectOf(*toggleGo)->SetSizeDelta({120.0f, 120.0f});
  toggleGo->AddComponent<Engine::UI::Image>();
  auto toggle = toggleGo->AddComponent<BI::BusinessIncomeAutoCollectToggle>();
  toggle->toggle = toggleGo->AddComponent<Engine::UI::Toggle>();
  view->autoCollectToggle = toggle;
}

void BuildIncomeWindow(GameObject& root) {
  auto window = root.AddComponent<BI::BusinessIncomeUI>();
  Ptr<GameObject> panel;
  window->content = FadingContent(root, panel);
  window->content->gameObject()->SetActive(true);
  window->content->SetAlpha(0.0f);
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  window->totalIncomeText = DataText("TotalIncome", panel->transform());
  auto scrollGo = Engine::UI::CreateUIObject("Scroll", panel->transform());
  RectOf(*scrollGo)->SetSizeDelta({960.0f, 1200.0f});
  auto scrollSize = scrollGo->AddComponent<Engine::UI::LayoutElement>();
  scrollSize->SetPreferredWidth(960.0f);
  scrollSize->SetPreferredHeight(1200.0f);
  window->scrollRect = scrollGo->AddComponent<Engine::UI::ScrollRect>();
  auto viewport = Engine::UI::CreateUIObject("Viewport", scrollGo->transform());
  auto* viewportRect = RectOf(*viewport);
  viewportRect->SetAnchorMin({0.0f, 0.0f});
  viewportRect->SetAnchorMax({1.0f, 1.0f});
  viewportRect->SetSizeDelta({0.0f, 0.0f});
  window->scrollRect->viewport = Ptr<Engine::UI::RectTransform>(viewportRect);
  auto rows = Engine::UI::CreateUIObject("Rows", viewport->transform());
  auto* rowsRect = RectOf(*rows);
  rowsRect->SetAnchorMin({0.0f, 1.0f});
  rowsRect->SetAnchorMax({1.0f, 1.0f});
  rowsRect->SetPivot({0.5f, 1.0f});
  window->scrollRect->content = Ptr<Engine::UI::RectTransform>(rowsRect);
  window->layoutGroup = rows->AddComponent<Engine::UI::VerticalLayoutGroup>();
  window->contentSizeFitter = rows->AddComponent<Engine::UI::ContentSizeFitter>();
  window->closeButton = WindowButton("Close", panel->transform());
  window->viewPrefab = Engine::UI::UITemplate("BusinessIncomeView", BuildIncomeRow);
}

void BuildIncomeButton(GameObject& root) {
  auto button = root.AddComponent<BI::BusinessIncomeButton>();
  RectOf(root)->SetSizeDelta({160.0f, 160.0f});
  auto size = root.AddComponent<Engine::UI::LayoutElement>();
  size->SetPreferredWidth(160.0f);
  size->SetPreferredHeight(160.0f);
  root.AddComponent<Core::UI::OnScreenUIPart>();
  root.AddComponent<Engine::UI::Image>();
  button->button = root.AddComponent<Engine::UI::Button>();
  root.SetActive(false);
}

void BuildManagerWindow(GameObject& root) {
  auto window = root.AddComponent<BI::BusinessIncomeManagerUI>();
  Ptr<GameObject> panel;
  window->content = FadingContent(root, panel);
  window->content->gameObject()->SetActive(true);
  window->content->SetAlpha(0.0f);
  window->config.disablePlayerInput = true;
  window->managerIconParent = Engine::UI::CreateUIObject("Manager", panel->transform())->transform();
  window->purchaseButton = WindowButton("Buy", panel->transform());
  window->priceText = DataText("Price", window->purchaseButton->transform());
  window->closeButtons = {WindowButton("Close", panel->transform())};
}

void FillBusinessIncomeProvider(P::BusinessIncomeUIProvider& provider) {
  provider.businessIncomeUIPrefab = Engine::UI::UITemplate("BusinessIncomeUI", BuildIncomeWindow);
  provider.businessIncomeButtonPrefab = Engine::UI::UITemplate("BusinessIncomeButton", BuildIncomeButton);
  provider.businessIncomeManagerUIPrefab = Engine::UI::UITemplate("BusinessIncomeManagerUI", BuildManagerWindow);
}

}  // namespace

std::vector<Ptr<Infrastructure::Services::IService>> IncomeServices() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Infrastructure::Services::IService>(&assets.Get<Core::Demand::DemandService>("DemandService", FillDemandService)),
          Ptr<Infrastructure::Services::IService>(&assets.Get<Core::Offers::OfflineIncomeOffer>("OfflineIncomeOffer", FillOfflineIncomeOffer)),
          Ptr<Infrastructure::Services::IService>(&assets.Get<Core::Income::IncomeCounter>("IncomeCounter"))};
}

std::vector<Ptr<Engine::DataAsset>> IncomeUIProviders() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Engine::DataAsset>(&assets.Get<P::DemandEnergyRestoreOfferProvider>("DemandEnergyRestoreOfferProvider", FillRestoreOfferProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<P::OfflineIncomeUIProvider>("OfflineIncomeUIProvider", FillOfflineIncomeProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<P::BusinessIncomeUIProvider>("BusinessIncomeUIProvider", FillBusinessIncomeProvider))};
}

void BuildTruckDemand(GameObject& customers, const Engine::Vector3& entrance) {
  auto helper = customers.AddComponent<Core::Demand::DemandActorSpawnerHelper>();
  auto demandGo = Engine::GameObject::Create("Customers Demand");
  demandGo->transform()->SetPosition(entrance);
  auto demand = demandGo->AddComponent<Core::Demand::DemandBasedActorSpawner>();
  demand->controlledSpawners = {helper};
  demand->enterPoint = entrance;
  demand->distanceToActorArrive = 1.5f;
  demand->decreaseLabelPrefab = Engine::Template::Find(kEnergyDecreaseLabel);
  // The countdown above the entrance.
  auto display = Child("Arrival Countdown", *demandGo, Engine::Vector3(0.0f, 3.0f, 0.0f));
  auto timerUI = display->AddComponent<Core::Demand::DemandSpawnerTimerUI>();
  auto canvasGo = Child("Canvas", *display);
  timerUI->canvasGroup = canvasGo->AddComponent<Engine::UI::CanvasGroup>();
  auto timerText = Child("Timer", *canvasGo)->AddComponent<Engine::UI::Text>();
  timerUI->timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  timerUI->timerUI->timerText = timerText;
  timerUI->hasEnergyCharacterBar = Child("HasEnergy", *canvasGo);
  timerUI->noEnergyCharacterBar = Child("NoEnergy", *canvasGo);
  timerUI->noEnergyButtonBar = Child("GetEnergy", *canvasGo);
  demand->timerUI = timerUI;
}

void BuildCityIncome(GameObject& building, const Core::Businesses::BusinessData& business) {
  if (business.locationKey != LocationKey::H1_HotDog_Truck) return;
  auto go = Child("BusinessIncome", building, Engine::Vector3(4.0f, 0.0f, -2.0f));
  auto provider = go->AddComponent<Core::Income::BusinessIncomeProvider>();
  // One key per business: two providers on one key would overwrite each other's pile and time.
  provider->uniqueID = "CityBusinessIncome_" + business.uniqueID;
  provider->locationKey = business.locationKey;
  provider->incomeHolder = Pile("BusinessIncome Money", *go, Engine::Vector3(0.0f));
  provider->statsRef = Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder>(kTruckIncomeStats);
}

std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> DemandOfferItems() {
  auto& service = ContentAssets::Current().Get<Core::Demand::DemandService>("DemandService", FillDemandService);
  return {Ptr<Core::ConsumableItems::ConsumableItem>(service.rvOfferItem.get()),
          Ptr<Core::ConsumableItems::ConsumableItem>(service.tutorialOfferItem.get()),
          Ptr<Core::ConsumableItems::ConsumableItem>(service.iapOfferItem.get())};
}

void RegisterIncomeAssets() {
  Engine::Template::Register(kEnergyDecreaseLabel, [](GameObject& root) {
    auto label = root.AddComponent<Core::Demand::DemandEnergyDecreaseUI>();
    label->energyText = Child("Text", root)->AddComponent<Engine::UI::Text>();
  });
  Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder>(
      kTruckIncomeStats, [](Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder& stats) {
        stats.SetName("BusinessIncome_H1");
        stats.defaultPassiveIncomeCooldown = 60;
        stats.defaultPassiveIncomePerTick = 100;
        stats.defaultPassiveIncomeMaxValue = 1000;
        stats.Init();
      });
}

}  // namespace Content
