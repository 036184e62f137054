/*
 * Builds everything a battle pass test needs and takes it apart again. The Build functions
 * assemble window and row templates, the test class fills a season and its rewards in SetUp, and
 * Run creates the provider, registers the services and adds the pass service last. Run is not
 * called by SetUp, so a test can first change the season or the catalogue. ShutDown releases all
 * of it in reverse, and Restart joins the two with a new world at a later date to play a second
 * session.
 */
#pragma once
// A season of three levels (needs 10, 20, 30; each level pays 50 gems on Premium, 30 gems on
// Elite and 100 money on Free) run by the pass service on the game's own services, with the pass
// provider's windows built from small templates and a popup chain that grants every turn at once.
// The pass window lists rows of 1200 x 300 in a viewport of 1000 x 600, two of them authored in
// the window; the tasks window holds three bars. `sent` records the analytics events as
// "name | context".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace BattlePassTesting {

using Core::BattlePass::BattlePass_ItemState;
using Core::BattlePass::BattlePass_Service;
using Core::BattlePass::BattlePassType;
using Core::UI::Providers::BattlePassUIProvider;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

// One day is 86,400 seconds; the constant is 64-bit because it gets added to absolute tick times.
inline constexpr int64_t kTicksPerDay = 86'400LL * Engine::TicksPerSecond;
namespace BPUI = Core::UI::BattlePass;

inline Ptr<Engine::GameObject> Sized(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  auto object = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*object)->SetSizeDelta(size);
  return object;
}
inline Ptr<Engine::UI::Button> TestButton(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Button>();
}
inline Ptr<Engine::UI::Image> TestImage(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Image>();
}
inline Ptr<Engine::UI::Text> TestText(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
}
// A bar over its parent that fills towards `direction`.
inline Ptr<Core::UI::CustomSlider> TestSlider(const char* name, Engine::Transform* parent,
                                             Core::UI::CustomSlider::SliderDirection direction) {
  auto bar = Engine::UI::CreateUIObject(name, parent);
  // Anchored to all four edges of the parent with no margin, so the bar follows the parent's size.
  Engine::UI::RectOf(*bar)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // The pass window puts its sliders straight into the list with the vertical layout group, which
  // would otherwise count them as rows and push the real rows apart.
  bar->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
  auto fill = TestImage("Fill", bar->transform());
  // The fill starts out covering the whole bar; the slider works on this rect and on the bar's own
  // as its background.
  Engine::UI::RectOf(*fill->gameObject())->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto slider = bar->AddComponent<Core::UI::CustomSlider>();
  slider->sliderDirection = direction;
  slider->fillBG = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*bar));
  slider->fill = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill->gameObject()));
  return slider;
}

// A level's row: the two level bars and a cell per track, each with its get button, check and lock.
inline void BuildTestPassRow(Engine::GameObject& root) {
  // Two rows of 300 fill the 600 high viewport exactly, so a season of three levels leaves
  // something to scroll.
  Engine::UI::RectOf(root)->SetSizeDelta({1200.0f, 300.0f});
  auto row = root.AddComponent<BPUI::BattlePass_ItemsBar>();
  row->levelText = TestText("Level", root.transform());
  row->levelBar_Locked = TestImage("Locked", root.transform());
  row->levelBar_Unlocked = TestImage("Unlocked", root.transform());
  // The cells are created in kCellOrder, and Cell in the test class relies on that by using the
  // same index for the row's itemsUI.
  for (auto type : Core::BattlePass::kCellOrder) {
    auto object = Engine::UI::CreateUIObject(Core::BattlePass::ToString(type), root.transform());
    auto cell = object->AddComponent<BPUI::BattlePass_ItemUI>();
    cell->type = type;
    cell->iconParent = Engine::UI::CreateUIObject("Icon", object->transform())->transform();
    cell->descriptionText = TestText("Description", object->transform());
    cell->currencyIcon = TestImage("CurrencyIcon", object->transform());
    cell->horizontalLayoutGroup = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    cell->contentSizeFitter = object->AddComponent<Engine::UI::ContentSizeFitter>();
    // The layout parts are present but start switched off, so the cell is not arranged until
    // something enables them.
    cell->horizontalLayoutGroup->SetEnabled(false);
    cell->contentSizeFitter->SetEnabled(false);
    cell->getButton = TestButton("Get", object->transform());
    // Each of the three lists holds the objects that belong to one state of the cell. The get
    // button is itself the object for the available state.
    cell->showOnAvailable = {cell->getButton->gameObject()};
    cell->showOnComplete = {Engine::UI::CreateUIObject("Claimed", object->transform())};
    cell->showWhileLocked = {Engine::UI::CreateUIObject("Lock", object->transform())};
    cell->completeVfx = Engine::UI::CreateUIObject("Vfx", object->transform())->AddComponent<Engine::ParticleSystem>();
    // Neither starts by itself nor repeats, so a playing effect means that the cell started it.
    cell->completeVfx->main.playOnAwake = false;
    cell->completeVfx->main.loop = false;
  }
}

// Assembles the pass window from the outside in: scroll area, viewport, list, rows, then the bars
// over the rows and the offer buttons. The order matters in the list, since the bars need a first
// row to take their row rect from.
inline void BuildTestPassWindow(Engine::GameObject& root) {
  auto ui = root.AddComponent<BPUI::BattlePass_UI>();
  ui->content = Engine::UI::CreateUIObject("Content", root.transform());
  ui->closeButton = TestButton("Close", ui->content->transform());
  auto scroll = Sized("Scroll", ui->content->transform(), {1000.0f, 600.0f});
  ui->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  // The list moves up and down only, and clamping keeps it from being pulled past either end.
  ui->scrollRect->horizontal = false;
  ui->scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
  auto viewport = Engine::UI::CreateUIObject("Viewport", scroll->transform());
  Engine::UI::RectOf(*viewport)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  ui->scrollRect->viewport = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*viewport));
  auto list = Engine::UI::CreateUIObject("List", viewport->transform());
  auto* listRect = Engine::UI::RectOf(*list);
  // With the pivot and the anchors at the top edge, the list keeps its top in place and grows
  // downwards as rows are added. Its height starts at 0.
  listRect->SetPivot({0.5f, 1.0f});
  listRect->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  ui->scrollRect->content = Ptr<Engine::UI::RectTransform>(listRect);
  ui->verticalLayoutGroup = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // With width and height not controlled and no forced expansion, the rows keep the 1200 x 300 set
  // by their own template. Otherwise the group could resize them and every scroll position would
  // shift.
  ui->verticalLayoutGroup->SetChildControlWidth(false);
  ui->verticalLayoutGroup->SetChildControlHeight(false);
  ui->verticalLayoutGroup->SetChildForceExpandWidth(false);
  ui->verticalLayoutGroup->SetChildForceExpandHeight(false);
  ui->verticalLayoutGroup->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  ui->contentSizeFitter = list->AddComponent<Engine::UI::ContentSizeFitter>();
  // Takes the list's height from its rows, so three rows give at least 900.
  ui->contentSizeFitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  // Both are off in the template, so the list has neither positions nor a height until they are
  // enabled.
  ui->verticalLayoutGroup->SetEnabled(false);
  ui->contentSizeFitter->SetEnabled(false);
  ui->itemsBarPrefab = Engine::UI::UITemplate("test_pass_row", BuildTestPassRow);
  // Only two rows are authored while the season has three levels, so the window has to make the
  // third one from itemsBarPrefab.
  for (int i = 0; i < 2; ++i) ui->itemsBars.push_back(Engine::Instantiate<BPUI::BattlePass_ItemsBar>(ui->itemsBarPrefab, list->transform()));
  // The bars come after the authored rows, so a spawned row appended at the end would land after them.
  Ptr<Engine::UI::RectTransform> rowRect(Engine::UI::RectOf(*ui->itemsBars.front()->gameObject()));
  // TestSlider returns the slider, so the bar component is added to the same object and finds that
  // slider again through GetComponent.
  auto progress = TestSlider("Progress", list->transform(), Core::UI::CustomSlider::SliderDirection::Down)
                      ->gameObject()->AddComponent<BPUI::BattlePass_VerticalProgressBar>();
  progress->customSlider = progress->GetComponent<Core::UI::CustomSlider>();
  progress->scrollContent = ui->scrollRect->content;
  progress->itemsBarRect = rowRect;
  // Fills upwards while the progress bar fills downwards, so the two cover the list from opposite
  // ends.
  auto locker = TestSlider("Locker", list->transform(), Core::UI::CustomSlider::SliderDirection::Top)
                    ->gameObject()->AddComponent<BPUI::BattlePass_VerticalBarsLocker>();
  locker->customSlider = locker->GetComponent<Core::UI::CustomSlider>();
  // Both bars get the same content and the same row rect as the progress bar, so they measure with
  // one row height.
  locker->scrollContent = ui->scrollRect->content;
  locker->itemsBarRect = rowRect;
  ui->autoScroll = scroll->AddComponent<BPUI::BattlePass_AutoScroll>();
  ui->autoScroll->scrollRect = ui->scrollRect;
  auto offers = root.AddComponent<BPUI::BattlePass_OffersRelativeObjects>();
  // Each paid track gets its own button and an entry with two lists, one with the "Bought" object
  // and one with the button. Free has no entry.
  for (auto type : {BattlePassType::Elite, BattlePassType::Premium}) {
    auto button = TestButton("Offer", ui->content->transform())->gameObject()->AddComponent<BPUI::BattlePass_OfferButton>();
    button->type = type;
    button->button = button->GetComponent<Engine::UI::Button>();
    offers->relativeObjects.push_back({type, {Engine::UI::CreateUIObject("Bought", ui->content->transform())}, {button->gameObject()}});
  }
}

// One task's bar with every object of its looks.
inline void BuildTestTaskBar(Engine::GameObject& root) {
  auto bar = root.AddComponent<BPUI::BattlePass_TaskBar>();
  bar->descriptionText = TestText("Description", root.transform());
  bar->rewardAmountText = TestText("Reward", root.transform());
  bar->progressText = TestText("Progress", root.transform());
  // The slider stretches over its parent, so it gets a parent of 400 x 40; its length can then be
  // measured.
  bar->customSlider = TestSlider("Slider", Sized("SliderBack", root.transform(), {400.0f, 40.0f})->transform(),
                                 Core::UI::CustomSlider::SliderDirection::Right);
  bar->progressBarFill = TestImage("Fill", root.transform());
  bar->progressBarCompleted = TestImage("FillCompleted", root.transform());
  // The two collect buttons are separate objects, one for a finished task and one for a task in
  // progress, not two looks of a single button.
  bar->activeCollectButton = TestButton("Collect", root.transform());
  bar->inactiveCollectButton = TestButton("InProgress", root.transform());
  bar->completedOverlay = Engine::UI::CreateUIObject("Completed", root.transform());
  bar->collectedOverlay = Engine::UI::CreateUIObject("Collected", root.transform());
  bar->collectedCheckMark = Engine::UI::CreateUIObject("Check", root.transform());
  bar->collectedVfx = Engine::UI::CreateUIObject("Vfx", root.transform())->AddComponent<Engine::ParticleSystem>();
  // Keeps the effect quiet when the bar appears, so it plays only when started by code.
  bar->collectedVfx->main.playOnAwake = false;
}

// Assembles the tasks window: the bars under a layout group, the refresher with its timer and
// button, and the bonus label with two animations.
inline void BuildTestTasksWindow(Engine::GameObject& root) {
  auto ui = root.AddComponent<BPUI::BattlePass_TaskUI>();
  ui->content = Engine::UI::CreateUIObject("Content", root.transform());
  auto* content = ui->content->transform();
  ui->closeButton = TestButton("Close", content);
  ui->battlePassButton = TestButton("ToPass", content);
  ui->battlePassButtonAlert = Engine::UI::CreateUIObject("Alert", ui->battlePassButton->transform());
  // The alert starts hidden, so a test that finds it active knows that the window switched it on.
  ui->battlePassButtonAlert->SetActive(false);
  auto bars = Engine::UI::CreateUIObject("Bars", content);
  ui->layoutGroup = bars->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The bars are only placed under the layout group; unlike the rows of the pass window, they are
  // not entered in a list here.
  for (int i = 0; i < 3; ++i)
    Engine::Instantiate(Engine::UI::UITemplate("test_task_bar", BuildTestTaskBar), bars->transform());
  auto refresher = root.AddComponent<BPUI::BattlePass_TaskRefresher>();
  auto timer = TestText("Timer", content);
  refresher->timerUI = timer->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  refresher->timerUI->timerText = timer;
  refresher->refreshButton = TestButton("Refresh", content);
  // The price check sits on the refresh button's own object, not on the window.
  refresher->currencyRequirement = refresher->refreshButton->gameObject()->AddComponent<Core::Requirements::CurrencyRequirement>();
  auto bonusRoot = Engine::UI::CreateUIObject("Bonus", content);
  auto bonus = bonusRoot->AddComponent<BPUI::BattlePass_TaskCompleteBonus>();
  bonus->content = Engine::UI::CreateUIObject("Label", bonusRoot->transform());
  bonus->bonusAmountText = TestText("Amount", bonus->content->transform());
  // Both animations live on the same label and use the same offset of 500 upwards. They differ in
  // their flags and in length, 0.4 s to show and 0.3 s to hide.
  bonus->showAnimation = bonus->content->AddComponent<OnEnableMoveAnim>();
  bonus->showAnimation->manualInit = true;
  bonus->showAnimation->offset = {0.0f, 500.0f, 0.0f};
  bonus->showAnimation->duration = 0.4f;
  bonus->hideAnimation = bonus->content->AddComponent<OnEnableMoveAnim>();
  // Must be started by hand; otherwise enabling the label could set off the hide animation
  // together with the show one.
  bonus->hideAnimation->manualStart = true;
  bonus->hideAnimation->isMoveToStart = false;
  bonus->hideAnimation->offset = {0.0f, 500.0f, 0.0f};
  bonus->hideAnimation->duration = 0.3f;
  // Switched off last, after the text and both animations are attached, so the bonus is out of
  // sight until it is needed.
  bonus->content->SetActive(false);
}

// Base class for the pass tests. A test normally calls Run, opens windows through the provider,
// and then looks at PassWindow, TasksWindow, Cell, Sent and initialized.
class BattlePassTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Index i stands for level i + 1, so i = 2 gives level 3, a need of 30 and the ids ending in
    // _3.
    for (int i = 0; i < 3; ++i) {
      premium[i].uniqueID = "premium_gems_" + std::to_string(i + 1);
      premium[i].currency = {CurrencyType::Gem, 50};
      elite[i].uniqueID = "elite_gems_" + std::to_string(i + 1);
      elite[i].currency = {CurrencyType::Gem, 30};
      free[i].uniqueID = "free_money_" + std::to_string(i + 1);
      free[i].currency = {CurrencyType::BlueMoney, 100};
      // The rewards are listed as Premium, Elite, Free, the same order as the cells of a row.
      season.levelsData.push_back({i + 1, 10 * (i + 1),
                                   {Ptr<Core::ConsumableItems::ConsumableItem>(&premium[i]),
                                    Ptr<Core::ConsumableItems::ConsumableItem>(&elite[i]),
                                    Ptr<Core::ConsumableItems::ConsumableItem>(&free[i])}});
    }
    // Each reward gets a bare card as its icon, so a cell can spawn one without the game's own
    // art.
    for (auto* item : AllItems())
      item->iconTemplate = Engine::UI::UITemplate("test_reward_card", [](Engine::GameObject& root) {
        root.AddComponent<Core::UI::ConsumableItems::ConsumableItemUI>();
      });
    season.uniqueID = "season_1";
    OrvantaSpace::OrvantaManager::initialized = true;
    // The lambda holds this, so the subscription id is kept and TearDown removes it before the
    // fixture is gone.
    sentSubscription = Orvanta::OnEventSent().Add(
        [this](const std::string& name, const std::string& context) { sent.push_back(name + " | " + context); });
  }
  // Stops recording first, so events sent during the shutdown are not added. The services then go
  // while the world still exists, and the static state is reset for the next test.
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sentSubscription);
    // A virtual call made from TearDown and not from a destructor, so a derived fixture's override
    // still runs.
    ShutDown();
    Orvanta::remoteConfig().BattlePassData.reset();
    OrvantaSpace::OrvantaManager::initialized = false;
    Core::IAP::IAPProvider::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    WorldTest::TearDown();
  }

  // Gives the provider a small template for each of its windows and buttons. The templates are set
  // before ManualAwake.
  void MakeProvider() {
    provider = std::make_unique<BattlePassUIProvider>();
    provider->battlePass_UIPrefab = Engine::UI::UITemplate("test_pass_window", BuildTestPassWindow);
    provider->battlePass_TaskUIUIPrefab = Engine::UI::UITemplate("test_tasks_window", BuildTestTasksWindow);
    provider->battlePass_OfferUIPrefab = Engine::Template("test_offer_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::BattlePass::BattlePass_OfferUI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      // The close button is placed on the content itself, unlike in the other two windows, which
      // have a child for it.
      ui->closeButton = ui->content->AddComponent<Engine::UI::Button>();
    });
    provider->battlePass_OpenButtonPrefab = Engine::Template("test_pass_button", [](Engine::GameObject& root) {
      auto b = root.AddComponent<Core::UI::BattlePass::BattlePass_OpenButton>();
      b->button = root.AddComponent<Engine::UI::Button>();
      b->rays = Engine::UI::CreateUIObject("Rays", root.transform());
      b->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      // Rays and alert start hidden, so a test sees them active only if the button's own code
      // turned them on.
      b->rays->SetActive(false);
      b->alert->SetActive(false);
    });
    provider->battlePass_TasksOpenButtonPrefab = Engine::Template("test_tasks_button", [](Engine::GameObject& root) {
      auto b = root.AddComponent<Core::UI::BattlePass::BattlePass_TasksOpenButton>();
      b->button = root.AddComponent<Engine::UI::Button>();
      b->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      b->alert->SetActive(false);
    });
    provider->ManualAwake();
    // Takes the place of the popup chain: the action runs within the call, so a window opens
    // without waiting for its turn. An entry without an action is skipped.
    provider->AddToChain().Add([](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      if (d.mainAction) d.mainAction();
    });
  }

  // The services a run starts with, then the pass service.
  void Run(bool reviewMode = false) {
    MakeProvider();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    // The locator is initialised before the first Register call.
    locator->Init();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    inventory = std::make_unique<Core::ConsumableItems::ConsumableItemsDataStore>();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    iap = std::make_unique<Core::IAP::IAPProvider>();
    // Keeps remote data from replacing the review mode that is set on the next line.
    iap->overwriteDataFromRemote = false;
    iap->remoteData.reviewModeEnabled = reviewMode;
    // An empty catalogue leaves the purchase service with its own setting; a test that wants
    // products fills the catalogue before Run.
    if (!catalogue.productsData.empty()) iap->allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
    // The reward items are entered before the inventory is registered, so they are known by the
    // time the pass service comes up.
    for (auto* item : AllItems()) inventory->allConsumableItems.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(item));
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(inventory.get());
    locator->Register(tracker.get());
    locator->Register(iap.get());
    pass = std::make_unique<BattlePass_Service>();
    // The season and the handler are set before registration, so a result reported while
    // registering still lands in initialized.
    pass->eventsData = {Ptr<Core::BattlePass::BattlePass_Data>(&season)};
    pass->OnInitialized.Add([this](bool available) { initialized.push_back(available); });
    locator->Register(pass.get());
  }
  // Releases in the reverse of Run: the pass first, then the locator, which was given raw
  // pointers, and only then the services behind them. Resetting an empty pointer does nothing, so
  // it also works when Run was never called.
  virtual void ShutDown() {
    pass.reset();
    locator.reset();
    iap.reset();
    tracker.reset();
    inventory.reset();
    currency.reset();
    globalData.reset();
    provider.reset();
    // This flag is static and would otherwise survive into the next run.
    BattlePassUIProvider::IsPassAlertEnabled = false;
  }
  // Quits and starts again `days` later on the game clock.
  void Restart(double days) {
    ShutDown();
    auto settings = TestSupport::TestWorldSettings();
    // The date is counted from the standard start of the test world, not from the current one.
    // Restart(1) followed by Restart(2) therefore lands on day 1 and then day 2, not day 3.
    // Fractions work too: 0.5 adds 43,200 seconds.
    settings.utcStartTicks = *settings.utcStartTicks + static_cast<int64_t>(days * static_cast<double>(kTicksPerDay));
    NewWorld(settings);
    // Only the initialisation results are cleared; sent keeps the events of the earlier session,
    // so a test that counts events must allow for them.
    initialized.clear();
    // Uses the default argument, so review mode is off after a restart even if the first run had
    // it on.
    Run();
  }

  // Nine pointers into the fixture's arrays, level by level with Premium, Elite and Free in each.
  // They stay valid for the whole test, also across a restart.
  std::vector<Core::ConsumableItems::CurrencyConsumableItem*> AllItems() {
    std::vector<Core::ConsumableItems::CurrencyConsumableItem*> items;
    for (int i = 0; i < 3; ++i) items.insert(items.end(), {&premium[i], &elite[i], &free[i]});
    return items;
  }
  // The sent events whose name starts with `prefix`.
  std::vector<std::string> Sent(const std::string& prefix) const {
    // The search is tied to position 0, so a prefix found later in the text does not count. The
    // result keeps the order of sending.
    std::vector<std::string> found;
    for (const auto& s : sent)
      if (s.rfind(prefix, 0) == 0) found.push_back(s);
    return found;
  }
  // Needs the provider that Run creates; the result is null while no window is spawned.
  Core::UI::BattlePass::BattlePass_UI* PassWindow() const { return provider->spawnedBattlePassMainUI.get(); }
  BPUI::BattlePass_TaskUI* TasksWindow() const { return provider->spawnedBattlePassTaskUI.get(); }
  // The level's cell of a track (cells in Premium, Elite, Free order).
  BPUI::BattlePass_ItemUI* Cell(int level, BattlePassType type) const {
    // The window must be open, and at() throws for a level without a row, so a wrong level fails
    // loudly and adds no empty entry.
    const auto& row = PassWindow()->itemsBarsDictionary.at(level);
    for (size_t i = 0; i < std::size(Core::BattlePass::kCellOrder); ++i)
      if (Core::BattlePass::kCellOrder[i] == type) return row->itemsUI.at(i).get();
    return nullptr;
  }
  // Raises the click event directly, so the listeners run whatever state the button is in.
  void Tap(Engine::UI::Button* b) { b->onClick.Invoke(); }

  // The season, the rewards and the catalogue are owned here and handed to the services as
  // pointers. They are declared ahead of the pass service, so they are destroyed after it.
  Core::BattlePass::BattlePass_Data season;
  Core::ConsumableItems::CurrencyConsumableItem premium[3], elite[3], free[3];
  std::unique_ptr<BattlePassUIProvider> provider;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::ConsumableItems::ConsumableItemsDataStore> inventory;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<Core::IAP::IAPProvider> iap;
  // The purchase service's catalogue when a test fills it.
  Core::IAP::IAPProducts catalogue;
  std::unique_ptr<BattlePass_Service> pass;
  // One entry for each time the pass service reports its start, true when a season is available.
  std::vector<bool> initialized;
  std::vector<std::string> sent;
  Engine::SubscriptionId sentSubscription = 0;
};

}  // namespace BattlePassTesting
