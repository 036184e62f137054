#include "content/BattlePass.h"
#include "content/ItemCards.h"

#include <memory>
#include <string>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/StepCards.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Introduction/BattlePass_IntroductionTasks.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskKinds.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/BattlePass/BattlePass_LevelProgressBar.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"

namespace Content {

namespace {

using Core::BattlePass::BattlePass_Data;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
namespace BPT = Core::BattlePass::Tasks;
namespace BPUI = Core::UI::BattlePass;

constexpr int kSeasonLevels = 30;

Core::ConsumableItems::ConsumableItem& Reward(const std::string& track, int level, CurrencyType type, uint64_t amount) {
  const std::string id = "battle_pass_" + track + "_" + std::to_string(level);
  if (type == CurrencyType::Gem)
    return ContentAssets::Current().Get<Core::ConsumableItems::GemCurrencyConsumableItem>(id, [&](auto& item) {
      item.uniqueID = id;
      item.currency = {type, amount};
      item.descriptionFormat = "{0}";
      item.iconTemplate = CurrencyItemCardTemplate();
    });
  return ContentAssets::Current().Get<Core::ConsumableItems::CurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.currency = {type, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

// Thirty days, thirty levels; each level's items in cell order: Premium and Elite gems, Free money.
void FillSeason(BattlePass_Data& season) {
  season.uniqueID = "battle_pass_season_1";
  season.daysDuration = 30;
  season.stepsTutorialData = StepCards("BattlePassSteps", {"Complete tasks to earn pass points", "Points raise the pass level",
                                                           "Every level has a free reward; the passes add gems"});
  for (int level = 1; level <= kSeasonLevels; ++level) {
    Core::BattlePass::BattlePass_LevelData data;
    data.level = level;
    data.progress = 10 + 2 * (level - 1);
    data.items = {Ptr<Core::ConsumableItems::ConsumableItem>(&Reward("premium", level, CurrencyType::Gem, 20 + 2 * level)),
                  Ptr<Core::ConsumableItems::ConsumableItem>(&Reward("elite", level, CurrencyType::Gem, 10 + level)),
                  Ptr<Core::ConsumableItems::ConsumableItem>(&Reward("free", level, CurrencyType::BlueMoney, 100 * level))};
    season.levelsData.push_back(std::move(data));
  }
}

void FillPassService(Core::BattlePass::BattlePass_Service& service) {
  service.eventsData = {Ptr<BattlePass_Data>(&ContentAssets::Current().Get<BattlePass_Data>("BattlePass_Season_1", FillSeason))};
}

template <class Kind>
Ptr<BPT::BattlePass_Task> TaskAsset(const std::string& id, int priority, const std::string& description,
                                    std::function<void(Kind&)> fill) {
  return Ptr<BPT::BattlePass_Task>(&ContentAssets::Current().Get<Kind>("BattlePassTask_" + id, [&](Kind& task) {
    task.uniqueID = "battle_pass_task_" + id;
    task.priority = priority;
    task.descriptionFormat = description;
    fill(task);
  }));
}

// Every kind once; three of the highest priority, four of the middle and seven of the lowest, so
// a refresh always finds a set apart from the previous one.
void FillTaskService(BPT::BattlePass_TaskService& service) {
  service.taskPrioritySheet = {{3, 1, 10}, {2, 1, 6}, {1, 2, 3}};
  service.allTasks = {
      TaskAsset<BPT::BattlePass_CollectMoneyTask>("collect_money", 3, "Collect {0} money",
                                                  [](auto& t) { t.spendAreaCostMultiplier = {1.5f, 2.0f, 2.5f}; }),
      TaskAsset<BPT::BattlePass_CompleteSpendAreaTask>("complete_areas", 3, "Open {0} areas", [](auto& t) { t.maxProgress = 2; }),
      TaskAsset<BPT::BattlePass_SpendMoneyTask>("spend_money", 3, "Spend {0} money",
                                                [](auto& t) { t.spendAreaCostMultiplier = {1.0f, 1.5f}; }),
      TaskAsset<BPT::BattlePass_ServeClientsTask>("serve_clients", 2, "Serve {0} customers",
                                                  [](auto& t) { t.randomTargetProgress = {10, 15, 20}; }),
      TaskAsset<BPT::BattlePass_BuildRoomTask>("build_rooms", 2, "Build {0} rooms", [](auto& t) { t.randomTargetProgress = {1, 2}; }),
      TaskAsset<BPT::BattlePass_UpgradeStuffTask>("upgrade_staff", 2, "Upgrade your staff {0} times",
                                                  [](auto& t) { t.randomTargetProgress = {1, 2}; }),
      TaskAsset<BPT::BattlePass_ServeVIPClientsTask>("serve_vips", 2, "Serve {0} VIP visitors", [](auto& t) { t.maxProgress = 2; }),
      TaskAsset<BPT::BattlePass_FreeGemsTask>("free_gems", 1, "Claim free gems in the shop", [](auto& t) { t.maxProgress = 1; }),
      TaskAsset<BPT::BattlePass_PurchaseBusinessTask>("buy_business", 1, "Buy a new business", [](auto& t) { t.maxProgress = 1; }),
      TaskAsset<BPT::BattlePass_RvMoneyBoostTask>("money_boost", 1, "Take {0} money boosts", [](auto& t) { t.maxProgress = 2; }),
      TaskAsset<BPT::BattlePass_RvSpeedBoostTask>("speed_boost", 1, "Ride the monowheel {0} times", [](auto& t) { t.maxProgress = 2; }),
      TaskAsset<BPT::BattlePass_SelectAssistantTask>("hire_assistants", 1, "Hire {0} assistants",
                                                     [](auto& t) { t.randomTargetProgress = {1, 2}; }),
      TaskAsset<BPT::BattlePass_SelectStuffVisualTask>("staff_styles", 1, "Choose {0} staff styles",
                                                       [](auto& t) { t.randomTargetProgress = {1, 2}; }),
      TaskAsset<BPT::BattlePass_SpendGemsTask>("spend_gems", 1, "Spend {0} gems", [](auto& t) { t.maxProgress = 20; }),
  };
}

// Drawn, so that a tap lands on it.
Ptr<Engine::UI::Button> Button(const char* name, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*go)->SetSizeDelta({220.0f, 90.0f});
  go->AddComponent<Engine::UI::Image>();
  return go->AddComponent<Engine::UI::Button>();
}

template <class Window>
Window& WindowRoot(Engine::GameObject& root) {
  auto window = root.AddComponent<Window>();
  window->content = Engine::UI::CreateUIObject("Content", root.transform());
  // In the top right corner, clear of what the window lays out below it.
  window->closeButton = Button("Close", window->content->transform());
  Engine::UI::RectOf(*window->closeButton->gameObject())->SetAnchoredPosition({430.0f, 820.0f});
  return *window;
}

// A bar that fills to the right from a small stub.
Ptr<Core::UI::CustomSlider> Slider(const char* name, Engine::Transform* parent) {
  auto bar = Engine::UI::CreateUIObject(name, parent);
  auto fill = Engine::UI::CreateUIObject("Fill", bar->transform());
  fill->AddComponent<Engine::UI::Image>();
  Engine::UI::RectOf(*fill)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto slider = bar->AddComponent<Core::UI::CustomSlider>();
  slider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  slider->fillBG = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*bar));
  slider->fill = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill));
  slider->minFillValue = 0.05f;
  return slider;
}

// The level and its points over their need, at the top of the pass screen and of the tasks window.
void LevelBar(Engine::Transform* parent) {
  auto root = Engine::UI::CreateUIObject("LevelProgressBar", parent);
  auto bar = root->AddComponent<BPUI::BattlePass_LevelProgressBar>();
  bar->slider = Slider("Slider", root->transform());
  bar->progressText = Engine::UI::CreateUIObject("Progress", bar->slider->transform())->AddComponent<Engine::UI::Text>();
  bar->levelText = Engine::UI::CreateUIObject("Level", root->transform())->AddComponent<Engine::UI::Text>();
  bar->fillDuration = 0.6f;
  bar->shakeTargets = {Ptr<Engine::Transform>(root->transform())};
}

void PassButtonTemplate(Engine::GameObject& root) {
  auto button = root.AddComponent<BPUI::BattlePass_OpenButton>();
  // A HUD button on the screen, drawn where a tap finds it.
  Engine::UI::RectOf(root)->SetSizeDelta({220.0f, 90.0f});
  root.AddComponent<Engine::UI::Image>();
  button->button = root.AddComponent<Engine::UI::Button>();
  button->onScreenUIPart = root.AddComponent<Core::UI::OnScreenUIPart>();
  button->rays = Engine::UI::CreateUIObject("Rays", root.transform());
  button->alert = Engine::UI::CreateUIObject("Alert", root.transform());
  button->levelText = Engine::UI::CreateUIObject("Level", root.transform())->AddComponent<Engine::UI::Text>();
  button->customSlider = Slider("Progress", root.transform());
  button->rays->SetActive(false);
  button->alert->SetActive(false);
}

void TasksButtonTemplate(Engine::GameObject& root) {
  auto button = root.AddComponent<BPUI::BattlePass_TasksOpenButton>();
  Engine::UI::RectOf(root)->SetSizeDelta({220.0f, 90.0f});
  root.AddComponent<Engine::UI::Image>();
  button->button = root.AddComponent<Engine::UI::Button>();
  button->onScreenUIPart = root.AddComponent<Core::UI::OnScreenUIPart>();
  button->alert = Engine::UI::CreateUIObject("Alert", root.transform());
  button->alert->SetActive(false);
}

// A reward bar of an offer: what the track pays, in words.
Engine::Template OfferRewardBar(const std::string& name, const char* key, const char* englishText) {
  return Engine::Template(name, [key, englishText](Engine::GameObject& root) {
    root.AddComponent<BPUI::BattlePass_OfferRewardBar>();
    LocalizedLabel("Text", root.transform(), key, englishText);
  });
}

BPUI::BattlePass_OfferData& OfferData(Core::BattlePass::BattlePassType type, const char* track, const char* headerKey,
                                      Engine::Vector2 size, Engine::Vector2 position) {
  auto& assets = ContentAssets::Current();
  return assets.Get<BPUI::BattlePass_OfferData>(std::string("BattlePass_OfferData_") + track, [&](BPUI::BattlePass_OfferData& offer) {
    offer.type = type;
    offer.productData = Ptr<Core::IAP::IAPProductData>(&assets.Get<Core::IAP::IAPProductData>(std::string("IAPProduct_Business_Pass_") + track));
    offer.LocalizationHeader.LocalizationObject = Ptr<Core::Localization::LocalizationObject>(
        &assets.Get<Core::Localization::LocalizationObject>(std::string("Localization_") + headerKey));
    offer.LocalizationHeader.format = "{0}";
    offer.Size = size;
    offer.Position = position;
    offer.rewardBarPrefabs = {
        OfferRewardBar(std::string("OfferRewardBar_Gems_") + track, "battle_pass_offer_reward_gems", "Gems on every level"),
        OfferRewardBar(std::string("OfferRewardBar_Rewards_") + track, "battle_pass_offer_reward_items", "All rewards of this track")};
  });
}

// The offer of a paid track: background, header, worth, two reward bars, the season's gems, the
// price on the purchase button.
void BuildOfferWindow(Engine::GameObject& root) {
  auto& window = WindowRoot<BPUI::BattlePass_OfferUI>(root);
  auto* content = window.content->transform();
  window.background = Engine::UI::CreateUIObject("Background", content)->AddComponent<Engine::UI::Image>();
  window.headerText = Engine::UI::CreateUIObject("Header", content)->AddComponent<Engine::UI::Text>();
  window.worthText = Engine::UI::CreateUIObject("Worth", content)->AddComponent<Engine::UI::Text>();
  LocalizedLabel("SeasonGemsCaption", content, "battle_pass_offer_season_gems", "Gems this season");
  window.purchaseButton = Button("Purchase", content);
  window.priceText = Engine::UI::CreateUIObject("Price", window.purchaseButton->transform())->AddComponent<Engine::UI::Text>();
  window.priceText->SetText("...");
  for (const char* place : {"RewardBar_1", "RewardBar_2"})
    window.rewardBarsParents.push_back(Engine::UI::CreateUIObject(place, content)->transform());
  using Core::BattlePass::BattlePassType;
  window.offersData = {Ptr<BPUI::BattlePass_OfferData>(&OfferData(BattlePassType::Elite, "Elite", "battle_pass_offer_header_elite", {640.0f, 900.0f}, {0.0f, 0.0f})),
                       Ptr<BPUI::BattlePass_OfferData>(&OfferData(BattlePassType::Premium, "Premium", "battle_pass_offer_header_premium", {680.0f, 960.0f}, {0.0f, 20.0f}))};
  for (auto [name, type] : {std::pair{"EliteGems", BattlePassType::Elite}, std::pair{"PremiumGems", BattlePassType::Premium}}) {
    auto label = Engine::UI::CreateUIObject(name, content)->AddComponent<BPUI::BattlePass_TotalGemsReward>();
    label->passType = type;
    Engine::UI::CreateUIObject("Text", label->transform())->AddComponent<Engine::UI::Text>();
  }
}

// The introduction: the area wait sets the delay before the delay step reads it; the buttons stay
// hidden until the delay has passed; the hide wait looks at the first presentation of the same list.
void BuildIntroduction(Engine::GameObject& root) {
  namespace I = Core::BattlePass::Introduction;
  auto area = Child("WaitSpendArea", root)->AddComponent<I::BattlePass_WaitSpendAreaCompleteTask>();
  auto start = Child("StartEvent", root)->AddComponent<I::BattlePass_StartEventTask>();
  auto hideButton = Child("HideButton", root)->AddComponent<I::BattlePass_HideButtonTask>();
  auto hideTasksButton = Child("HideTasksButton", root)->AddComponent<I::BattlePass_HideTasksButtonTask>();
  auto delay = Child("WaitShowDelay", root)->AddComponent<I::BattlePass_WaitShowDelayTask>();
  auto button = Child("ShowButton", root)->AddComponent<I::BattlePass_ShowButtonTask>();
  auto first = Child("ShowContentFirstTime", root)->AddComponent<I::BattlePass_ShowContentFirstTimeTask>();
  auto hide = Child("WaitHideContent", root)->AddComponent<I::BattlePass_WaitHideContentTask>();
  hide->showContentFirstTimeTask = first;
  auto tutorial = Child("ShowStepsTutorial", root)->AddComponent<I::BattlePass_ShowStepsTutorialTask>();
  auto tutorialHide = Child("WaitStepsTutorialHide", root)->AddComponent<I::BattlePass_WaitStepsTutorialHideTask>();
  auto tasksButton = Child("ShowTasksButton", root)->AddComponent<I::BattlePass_ShowTasksButtonTask>();
  auto tasksUI = Child("ShowTasksUI", root)->AddComponent<I::BattlePass_ShowTasksUITask>();
  auto controller = root.AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = "battle_pass_introduction";
  controller->tasks = {{area, "bp_wait_spend_area"},
                       {start, "bp_start_event"},
                       {hideButton, "bp_hide_button"},
                       {hideTasksButton, "bp_hide_tasks_button"},
                       {delay, "bp_wait_show_delay"},
                       {button, "bp_show_button"},
                       {first, "bp_show_content_first_time"},
                       {hide, "bp_wait_hide_content"},
                       {tutorial, "bp_show_steps_tutorial"},
                       {tutorialHide, "bp_wait_steps_tutorial_hide"},
                       {tasksButton, "bp_show_tasks_button"},
                       {tasksUI, "bp_show_tasks_ui"}};
}

// ---- The pass window and the tasks window.

constexpr float kRowWidth = 960.0f, kRowHeight = 260.0f;
constexpr int kTemplateRows = 3;

Ptr<Engine::GameObject> Sized(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {0.0f, 0.0f}) {
  auto object = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*object)->SetSizeDelta(size);
  Engine::UI::RectOf(*object)->SetAnchoredPosition(at);
  return object;
}

Ptr<Engine::UI::Image> Picture(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {0.0f, 0.0f}) {
  auto image = Sized(name, parent, size, at)->AddComponent<Engine::UI::Image>();
  image->SetRaycastTarget(false);
  return image;
}

Ptr<Engine::UI::Text> Label(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
}

// A track's reward cell: the card in the middle, the get button while it can be taken, the check
// once taken, the lock while the level is ahead.
void RewardCell(Core::BattlePass::BattlePassType type, Engine::Transform* parent, float x) {
  auto root = Sized(Core::BattlePass::ToString(type), parent, {280.0f, 240.0f}, {x, 0.0f});
  auto cell = root->AddComponent<BPUI::BattlePass_ItemUI>();
  cell->type = type;
  cell->iconParent = Sized("Icon", root->transform(), {160.0f, 160.0f}, {0.0f, 30.0f})->transform();
  auto info = Sized("Info", root->transform(), {240.0f, 50.0f}, {0.0f, -70.0f});
  cell->horizontalLayoutGroup = info->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  cell->contentSizeFitter = info->AddComponent<Engine::UI::ContentSizeFitter>();
  cell->contentSizeFitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  cell->horizontalLayoutGroup->SetEnabled(false);
  cell->contentSizeFitter->SetEnabled(false);
  cell->currencyIcon = Picture("CurrencyIcon", info->transform(), {40.0f, 40.0f});
  cell->descriptionText = Label("Description", info->transform());
  cell->timerIcon = Picture("TimerIcon", info->transform(), {40.0f, 40.0f});
  cell->skinItem = Picture("SkinIcon", root->transform(), {160.0f, 160.0f}, {0.0f, 30.0f});
  cell->getButton = Button("Get", root->transform());
  LocalizedLabel("Text", cell->getButton->transform(), "battle_pass_get", "Get");
  auto claimed = Picture("Claimed", root->transform(), {80.0f, 80.0f}, {0.0f, -90.0f});
  auto lock = Picture("Lock", root->transform(), {80.0f, 80.0f}, {0.0f, -90.0f});
  cell->showOnAvailable = {cell->getButton->gameObject()};
  cell->showOnComplete = {claimed->gameObject()};
  cell->showWhileLocked = {lock->gameObject()};
  cell->completeVfx = Engine::UI::CreateUIObject("CompleteVfx", root->transform())->AddComponent<Engine::ParticleSystem>();
  cell->completeVfx->main.playOnAwake = false;
  cell->completeVfx->main.loop = false;
}

// A level's row: its number on the locked or unlocked bar, then the Premium, Elite and Free cells.
void BuildPassRow(Engine::GameObject& root) {
  Engine::UI::RectOf(root)->SetSizeDelta({kRowWidth, kRowHeight});
  auto row = root.AddComponent<BPUI::BattlePass_ItemsBar>();
  row->levelBar_Locked = Picture("LevelBar_Locked", root.transform(), {120.0f, kRowHeight}, {-420.0f, 0.0f});
  row->levelBar_Unlocked = Picture("LevelBar_Unlocked", root.transform(), {120.0f, kRowHeight}, {-420.0f, 0.0f});
  row->levelText = Label("Level", root.transform());
  float x = -240.0f;
  for (auto type : Core::BattlePass::kCellOrder) {
    RewardCell(type, root.transform(), x);
    x += 300.0f;
  }
  row->itemsUI = root.GetComponentsInChildren<BPUI::BattlePass_ItemUI>(true);
}

// A bar in the scroll content over the whole list, out of the rows' layout.
Ptr<Core::UI::CustomSlider> ListBar(const char* name, Engine::Transform* content, float x, float width,
                                    Core::UI::CustomSlider::SliderDirection direction) {
  auto slider = Slider(name, content);
  Engine::UI::RectOf(*slider->gameObject())->SetPlacement({0.0f, 0.0f}, {0.0f, 1.0f}, {x, 0.0f}, {width, 0.0f});
  slider->gameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
  slider->sliderDirection = direction;
  slider->minFillValue = 0.0f;
  return slider;
}

// The pass window: the season's countdown and counters over a list of 1000 x 1400 whose first
// rows are authored and the rest spawned; the progress bar and the lock overlay run down the
// list; the offer buttons of the paid tracks give way to their bought marks.
void BuildPassWindow(Engine::GameObject& root) {
  auto& window = WindowRoot<BPUI::BattlePass_UI>(root);
  // The player stands still while the pass covers the screen.
  window.config.disablePlayerInput = true;
  auto* content = window.content->transform();
  LocalizedLabel("Title", content, "battle_pass_title", "Business Pass");
  LevelBar(content);
  LocalizedLabel("SeasonEnds", content, "battle_pass_season_ends", "Ends in");
  auto timerText = Label("Timer", content);
  window.timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  window.timerUI->timerText = timerText;
  for (auto [name, type] : {std::pair{"Gems", CurrencyType::Gem}, std::pair{"Money", CurrencyType::BlueMoney}}) {
    auto counter = Sized(name, content, {240.0f, 80.0f})->AddComponent<Core::UI::CurrencyUI>();
    counter->currencyType = type;
    counter->content = Engine::UI::CreateUIObject("Content", counter->transform());
    counter->valueText = Label("Value", counter->content->transform());
    window.currencyUIs.push_back(counter);
  }

  auto scroll = Sized("Scroll", content, {1000.0f, 1400.0f}, {0.0f, -100.0f});
  window.scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  window.scrollRect->horizontal = false;
  window.scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
  auto viewport = Engine::UI::CreateUIObject("Viewport", scroll->transform());
  Engine::UI::RectOf(*viewport)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  viewport->AddComponent<Engine::UI::RectMask2D>();
  window.scrollRect->viewport = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*viewport));
  auto list = Engine::UI::CreateUIObject("Content", viewport->transform());
  auto* listRect = Engine::UI::RectOf(*list);
  listRect->SetPivot({0.5f, 1.0f});
  listRect->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  window.scrollRect->content = Ptr<Engine::UI::RectTransform>(listRect);
  window.verticalLayoutGroup = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
  window.verticalLayoutGroup->SetChildControlWidth(false);
  window.verticalLayoutGroup->SetChildControlHeight(false);
  window.verticalLayoutGroup->SetChildForceExpandWidth(false);
  window.verticalLayoutGroup->SetChildForceExpandHeight(false);
  window.verticalLayoutGroup->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  window.contentSizeFitter = list->AddComponent<Engine::UI::ContentSizeFitter>();
  window.contentSizeFitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  window.verticalLayoutGroup->SetEnabled(false);
  window.contentSizeFitter->SetEnabled(false);

  window.itemsBarPrefab = Engine::UI::UITemplate("BattlePass_ItemsBar", BuildPassRow);
  for (int i = 0; i < kTemplateRows; ++i)
    window.itemsBars.push_back(Engine::Instantiate<BPUI::BattlePass_ItemsBar>(window.itemsBarPrefab, list->transform()));
  auto rowRect = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*window.itemsBars.front()->gameObject()));
  auto progress = ListBar("VerticalProgressBar", list->transform(), 40.0f, 24.0f, Core::UI::CustomSlider::SliderDirection::Down)
                      ->gameObject()
                      ->AddComponent<BPUI::BattlePass_VerticalProgressBar>();
  progress->customSlider = progress->GetComponent<Core::UI::CustomSlider>();
  progress->scrollContent = window.scrollRect->content;
  progress->itemsBarRect = rowRect;
  auto locker = ListBar("VerticalBarsLocker", list->transform(), 500.0f, 1000.0f, Core::UI::CustomSlider::SliderDirection::Top)
                    ->gameObject()
                    ->AddComponent<BPUI::BattlePass_VerticalBarsLocker>();
  locker->customSlider = locker->GetComponent<Core::UI::CustomSlider>();
  locker->scrollContent = window.scrollRect->content;
  locker->itemsBarRect = rowRect;

  window.autoScroll = scroll->AddComponent<BPUI::BattlePass_AutoScroll>();
  window.autoScroll->scrollRect = window.scrollRect;

  auto offers = root.AddComponent<BPUI::BattlePass_OffersRelativeObjects>();
  float x = -250.0f;
  for (auto [type, unlockKey] : {std::pair{Core::BattlePass::BattlePassType::Premium, "battle_pass_unlock_premium"},
                                 std::pair{Core::BattlePass::BattlePassType::Elite, "battle_pass_unlock_elite"}}) {
    const std::string track = Core::BattlePass::ToString(type);
    auto button = Sized((track + "Offer").c_str(), content, {300.0f, 100.0f}, {x, 620.0f})->AddComponent<BPUI::BattlePass_OfferButton>();
    button->type = type;
    button->gameObject()->AddComponent<Engine::UI::Image>();
    button->button = button->gameObject()->AddComponent<Engine::UI::Button>();
    LocalizedLabel("Text", button->transform(), unlockKey, type == Core::BattlePass::BattlePassType::Premium ? "Get Premium" : "Get Elite");
    auto bought = Sized((track + "Bought").c_str(), content, {300.0f, 100.0f}, {x, 620.0f});
    LocalizedLabel("Text", bought->transform(), "battle_pass_unlocked", "Unlocked");
    offers->relativeObjects.push_back({type, {bought}, {button->gameObject()}});
    x += 500.0f;
  }
}

// One task: what to do, its points, its bar, the collect button once done, the check once taken.
void BuildTaskBar(Engine::GameObject& root) {
  Engine::UI::RectOf(root)->SetSizeDelta({900.0f, 180.0f});
  auto bar = root.AddComponent<BPUI::BattlePass_TaskBar>();
  bar->descriptionText = Label("Description", root.transform());
  bar->rewardAmountText = Label("Reward", root.transform());
  bar->customSlider = Slider("Progress", root.transform());
  bar->progressBarFill = bar->customSlider->fill->gameObject()->GetComponent<Engine::UI::Image>();
  bar->progressBarCompleted = Picture("Completed", bar->customSlider->transform(), {0.0f, 0.0f});
  Engine::UI::RectOf(*bar->progressBarCompleted->gameObject())->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  bar->progressText = Label("ProgressText", bar->customSlider->transform());
  bar->completedOverlay = Engine::UI::CreateUIObject("CompletedOverlay", root.transform());
  bar->collectedOverlay = Engine::UI::CreateUIObject("CollectedOverlay", root.transform());
  bar->collectedCheckMark = Picture("CheckMark", root.transform(), {80.0f, 80.0f}, {380.0f, 0.0f})->gameObject();
  bar->activeCollectButton = Button("Collect", root.transform());
  LocalizedLabel("Text", bar->activeCollectButton->transform(), "battle_pass_tasks_collect", "Collect");
  bar->inactiveCollectButton = Button("InProgress", root.transform());
  LocalizedLabel("Text", bar->inactiveCollectButton->transform(), "battle_pass_tasks_in_progress", "In progress");
  bar->collectedVfx = Engine::UI::CreateUIObject("CollectedVfx", root.transform())->AddComponent<Engine::ParticleSystem>();
  bar->collectedVfx->main.playOnAwake = false;
  bar->collectedVfx->main.loop = false;
  bar->completedOverlay->SetActive(false);
  bar->collectedOverlay->SetActive(false);
  bar->collectedCheckMark->SetActive(false);
}

// The "+bonus" label: it slides down into place and back up.
void BuildTaskBonus(Engine::Transform* parent) {
  auto root = Engine::UI::CreateUIObject("CompleteBonus", parent);
  auto bonus = root->AddComponent<BPUI::BattlePass_TaskCompleteBonus>();
  bonus->content = Sized("Label", root->transform(), {300.0f, 100.0f}, {0.0f, 300.0f});
  bonus->bonusAmountText = Label("Amount", bonus->content->transform());
  bonus->showAnimation = bonus->content->AddComponent<OnEnableMoveAnim>();
  bonus->showAnimation->manualInit = true;
  bonus->showAnimation->offset = {0.0f, 500.0f, 0.0f};
  bonus->showAnimation->duration = 0.4f;
  bonus->showAnimation->ease = Engine::Tweening::Ease::OutBack;
  bonus->hideAnimation = bonus->content->AddComponent<OnEnableMoveAnim>();
  bonus->hideAnimation->manualStart = true;
  bonus->hideAnimation->isMoveToStart = false;
  bonus->hideAnimation->offset = {0.0f, 500.0f, 0.0f};
  bonus->hideAnimation->duration = 0.3f;
  bonus->hideAnimation->ease = Engine::Tweening::Ease::InBack;
  bonus->content->SetActive(false);
}

int TaskCount(const BPT::BattlePass_TaskService& service) {
  int count = 0;
  for (const auto& row : service.taskPrioritySheet) count += row.taskCount;
  return count;
}

// The tasks window: a bar for each task the service keeps, the refresher with its countdown, the
// button to the pass with its alert mark and the bonus label.
void BuildTasksWindow(Engine::GameObject& root) {
  auto& window = WindowRoot<BPUI::BattlePass_TaskUI>(root);
  window.config.disablePlayerInput = true;
  auto* content = window.content->transform();
  LocalizedLabel("Title", content, "battle_pass_tasks_title", "Pass tasks");
  LevelBar(content);
  auto bars = Sized("Bars", content, {900.0f, 800.0f});
  window.layoutGroup = bars->AddComponent<Engine::UI::VerticalLayoutGroup>();
  const int count = TaskCount(ContentAssets::Current().Get<BPT::BattlePass_TaskService>("BattlePass_TaskService", FillTaskService));
  for (int i = 0; i < count; ++i)
    window.battlePassTaskBars.push_back(
        Engine::Instantiate<BPUI::BattlePass_TaskBar>(Engine::UI::UITemplate("BattlePass_TaskBar", BuildTaskBar), bars->transform()));

  auto refresher = root.AddComponent<BPUI::BattlePass_TaskRefresher>();
  LocalizedLabel("NextTasks", content, "battle_pass_tasks_next_in", "New tasks in");
  auto timerText = Label("RefreshTimer", content);
  refresher->timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  refresher->timerUI->timerText = timerText;
  refresher->refreshButton = Button("Refresh", content);
  LocalizedLabel("Text", refresher->refreshButton->transform(), "battle_pass_tasks_refresh", "New tasks");
  refresher->currencyRequirement = refresher->refreshButton->gameObject()->AddComponent<Core::Requirements::CurrencyRequirement>();

  window.battlePassButton = Button("ToPass", content);
  LocalizedLabel("Text", window.battlePassButton->transform(), "battle_pass_tasks_open_pass", "Rewards");
  window.battlePassButtonAlert = Engine::UI::CreateUIObject("Alert", window.battlePassButton->transform());
  window.battlePassButtonAlert->SetActive(false);
  BuildTaskBonus(content);
}

// ----

void FillPassProvider(Core::UI::Providers::BattlePassUIProvider& provider) {
  provider.battlePass_TaskControllerPrefab = Engine::Template("BattlePassIntroduction", BuildIntroduction);
  provider.battlePass_UIPrefab = Engine::UI::UITemplate("BattlePass_UI", BuildPassWindow);
  provider.battlePass_TaskUIUIPrefab = Engine::UI::UITemplate("BattlePass_TaskUI", BuildTasksWindow);
  provider.battlePass_OfferUIPrefab = Engine::Template("BattlePass_OfferUI", BuildOfferWindow);
  provider.battlePass_OpenButtonPrefab = Engine::UI::UITemplate("BattlePass_OpenButton", PassButtonTemplate);
  provider.battlePass_TasksOpenButtonPrefab = Engine::UI::UITemplate("BattlePass_TasksOpenButton", TasksButtonTemplate);
}

}  // namespace

std::vector<Ptr<Infrastructure::Services::IService>> PassServices() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Infrastructure::Services::IService>(
              &assets.Get<Core::BattlePass::BattlePass_Service>("BattlePass_Service", FillPassService)),
          Ptr<Infrastructure::Services::IService>(
              &assets.Get<BPT::BattlePass_TaskService>("BattlePass_TaskService", FillTaskService))};
}

std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> PassRewardItems() {
  std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> items;
  for (const auto& level : ContentAssets::Current().Get<BattlePass_Data>("BattlePass_Season_1", FillSeason).levelsData)
    items.insert(items.end(), level.items.begin(), level.items.end());
  return items;
}

std::vector<Ptr<Engine::DataAsset>> PassUIProviders() {
  return {Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<Core::UI::Providers::BattlePassUIProvider>("BattlePassUIProvider", FillPassProvider))};
}

}  // namespace Content
