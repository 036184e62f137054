#include "content/DailyPass.h"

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
#include "game/Core/UI/DailyPass/DailyPassIntroUI.h"
#include "game/Core/UI/DailyPass/DailyPassMainUI.h"
#include "game/Core/UI/DailyPass/DailyPassOnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPassProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPassRewardUI.h"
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

// The panel and the button stand on the screen over the world: a small root whose content they switch.
template <class View>
std::pair<View*, Engine::Transform*> OnScreen(Engine::GameObject& root) {
  auto view = root.AddComponent<View>();
  view->content = Engine::UI::CreateUIObject("Content", root.transform());
  return {view.get(), view->content->transform()};
}

void FillProvider(Core::UI::Providers::DailyPassUIProvider& provider) {
  provider.introUIPrefab = Engine::UI::UITemplate("DailyPassIntroUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPassIntroUI>(root);
    window->passNameText = DataText("PassName", panel);
    window->finalRewardText = DataText("FinalReward", panel);
    window->nextButton = WindowButton("Next", panel);
    window->cancelButton = WindowButton("Cancel", panel);
  });
  provider.mainUIPrefab = Engine::UI::UITemplate("DailyPassMainUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPassMainUI>(root);
    window->passNameText = DataText("PassName", panel);
    window->progressText = DataText("Progress", panel);
    window->closeButton = WindowButton("Close", panel);
  });
  provider.rewardUIPrefab = Engine::UI::UITemplate("DailyPassRewardUI", [](Engine::GameObject& root) {
    auto [window, panel] = FullScreen<DPUI::DailyPassRewardUI>(root);
    window->rewardsText = DataText("Rewards", panel);
    window->collectButton = WindowButton("Collect", panel);
  });
  provider.progressUIPrefab = Engine::UI::UITemplate("DailyPassProgressUI", [](Engine::GameObject& root) {
    auto [panel, content] = OnScreen<DPUI::DailyPassProgressUI>(root);
    panel->progressText = DataText("Progress", content);
  });
  provider.onScreenButtonUIPrefab = Engine::UI::UITemplate("DailyPassButtonUI", [](Engine::GameObject& root) {
    auto [button, content] = OnScreen<DPUI::DailyPassOnScreenButtonUI>(root);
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
