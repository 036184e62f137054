#include "content/DailyPass.h"
#include "content/ItemCards.h"

#include <string>
#include <utility>

#include "content/ContentAssets.h"
#include "content/StepCards.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Content {

namespace {

using Core::DailyPass::DailyPassData;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
namespace DPUI = Core::UI::DailyPass;

// Each level's target as a share of the next area's price, and its gems; the last is the big one.
struct LevelRow {
  float multiplier;
  uint64_t gems;
};
constexpr LevelRow kLevels[] = {{0.25f, 5}, {0.5f, 10}, {0.75f, 15}, {1.0f, 25}, {1.5f, 50}};

Core::ConsumableItems::ConsumableItem& LevelReward(size_t index) {
  const std::string id = "daily_pass_gems_" + std::to_string(index + 1);
  return ContentAssets::Current().Get<Core::ConsumableItems::GemCurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.currency = {CurrencyType::Gem, kLevels[index].gems};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

void FillPass(DailyPassData& pass) {
  pass.uniqueID = "daily_pass_gems";
  pass.dailyPassName = "Daily Pass";
  pass.finalRewardName = "GEMS PACK!";
  pass.finalRewardIntroInfo = std::to_string(kLevels[std::size(kLevels) - 1].gems) + " GEMS!";
  pass.firstTutorialData = StepCards("DailyPassSteps", {"Earn money to fill each level", "Every level pays its gems at once",
                                                        "Finish them all before the time runs out"});
  for (size_t i = 0; i < std::size(kLevels); ++i) {
    Core::DailyPass::DailyPassPart part;
    part.targetMoneyMultiplier = kLevels[i].multiplier;
    part.valueText = std::to_string(kLevels[i].gems);
    part.nameText = std::to_string(kLevels[i].gems) + " gems";
    part.reward = Ptr<Core::ConsumableItems::ConsumableItem>(&LevelReward(i));
    pass.passLevels.push_back(std::move(part));
  }
}

DailyPassData& Pass() { return ContentAssets::Current().Get<DailyPassData>("DailyPass_Gems", FillPass); }

// A full-screen window whose texts and buttons go in its panel over the safe area.
template <class Window>
std::pair<Window*, Engine::Transform*> FullScreen(Engine::GameObject& root) {
  auto window = root.AddComponent<Window>();
  auto panel = WindowContent(root, window->content);
  return {window.get(), panel->transform()};
}

// The panel and the button are HUD elements: they show and hide by switching their own object.
template <class View>
std::pair<View*, Engine::Transform*> OnScreen(Engine::GameObject& root) {
  auto view = root.AddComponent<View>();
  return {view.get(), root.transform()};
}

void FillProvider(Core::UI::Providers::DailyPassUIProvider& provider) {
  provider.dailyPass_IntroductionUIPrefab = Engine::UI::UITemplate("DailyPass_IntroductionUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPass_IntroductionUI>(root);
    window->passNameText = DataText("PassName", panel);
    window->finalRewardText = DataText("FinalReward", panel);
    window->nextButton = WindowButton("Next", panel);
    window->cancelButton = WindowButton("Cancel", panel);
  });
  provider.dailyPass_MainUIPrefab = Engine::UI::UITemplate("DailyPass_MainUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPass_MainUI>(root);
    window->passNameText = DataText("PassName", panel);
    window->progressText = DataText("Progress", panel);
    window->closeButton = WindowButton("Close", panel);
  });
  provider.dailyPass_RewardUIPrefab = Engine::UI::UITemplate("DailyPass_RewardUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPass_RewardUI>(root);
    window->rewardsText = DataText("Rewards", panel);
    window->collectButton = WindowButton("Collect", panel);
  });
  provider.dailyPass_OnScreenProgressUIUIPrefab = Engine::UI::UITemplate("DailyPass_OnScreenProgressUI", [](Engine::GameObject& root) {
    auto [panel, content] = OnScreen<DPUI::DailyPass_OnScreenProgressUI>(root);
    panel->progressText = DataText("Progress", content);
  });
  provider.dailyPass_OnScreenButtonUIPrefab = Engine::UI::UITemplate("DailyPassButtonUI", [](Engine::GameObject& root) {
    auto [button, content] = OnScreen<DPUI::DailyPass_OnScreenButtonUI>(root);
    button->openButton = WindowButton("Open", content);
    button->levelText = DataText("Level", content);
    button->progressText = DataText("Progress", content);
  });
}

void FillController(Core::DailyPass::DailyPassController& controller) {
  controller.possibleDailyPassDatas = {Ptr<DailyPassData>(&Pass())};
}

}  // namespace

Ptr<Infrastructure::Services::IService> DailyPassService() {
  return Ptr<Infrastructure::Services::IService>(
      &ContentAssets::Current().Get<Core::DailyPass::DailyPassController>("DailyPassController", FillController));
}

std::vector<Ptr<Engine::DataAsset>> DailyPassUIProviders() {
  return {Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<Core::UI::Providers::DailyPassUIProvider>("DailyPassUIProvider", FillProvider))};
}

std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> DailyPassRewardItems() {
  std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> items;
  for (size_t i = 0; i < std::size(kLevels); ++i) items.emplace_back(&LevelReward(i));
  return items;
}

}  // namespace Content
