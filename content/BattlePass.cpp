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
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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
#include "game/Core/UI/BattlePass/BattlePass_LevelProgressBar.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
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

Ptr<Engine::UI::Button> Button(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Button>();
}

template <class Window>
Window& WindowRoot(Engine::GameObject& root) {
  auto window = root.AddComponent<Window>();
  window->content = Engine::UI::CreateUIObject("Content", root.transform());
  window->closeButton = Button("Close", window->content->transform());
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

void FillPassProvider(Core::UI::Providers::BattlePassUIProvider& provider) {
  provider.battlePass_TaskControllerPrefab = Engine::Template("BattlePassIntroduction", BuildIntroduction);
  provider.battlePass_UIPrefab = Engine::Template("BattlePass_UI", [](Engine::GameObject& root) {
    LevelBar(WindowRoot<BPUI::BattlePass_UI>(root).content->transform());
  });
  provider.battlePass_TaskUIUIPrefab = Engine::Template("BattlePass_TaskUI", [](Engine::GameObject& root) {
    auto& window = WindowRoot<BPUI::BattlePass_TaskUI>(root);
    LevelBar(window.content->transform());
    window.refreshButton = Button("Refresh", window.content->transform());
    window.bonusText = Engine::UI::CreateUIObject("Bonus", window.content->transform())->AddComponent<Engine::UI::Text>();
    window.passButtonAlert = Engine::UI::CreateUIObject("PassAlert", window.content->transform());
    window.passButtonAlert->SetActive(false);
  });
  provider.battlePass_OfferUIPrefab = Engine::Template("BattlePass_OfferUI", BuildOfferWindow);
  provider.battlePass_OpenButtonPrefab = Engine::Template("BattlePass_OpenButton", PassButtonTemplate);
  provider.battlePass_TasksOpenButtonPrefab = Engine::Template("BattlePass_TasksOpenButton", TasksButtonTemplate);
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
