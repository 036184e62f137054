#include "content/Leaderboard.h"

#include <memory>
#include <string>

#include "content/ContentAssets.h"
#include "content/ItemCards.h"
#include "content/UI.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Features/Conditions/Nodes/Conditions/HasSavableTimerCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/IsStartedConditional.h"
#include "game/Features/Conditions/Nodes/Conditions/SavableTimerCompleteCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedEventCondition.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/AndNode.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/OrNode.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/TimeLeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/Helpers/PlayerOnScreenBar.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardButtonUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/RewardUILeagueChangers.h"
#include "game/Features/LeaderBoard/Foundation/Core/AfterAreaStartLeaderboardRemoteHandler.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Features/LeaderBoard/Foundation/UI/CharacterBarLinkHelper.h"
#include "game/Features/LeaderBoard/Foundation/UI/Core/LeaderboardUIProvider.h"
#include "game/Features/LeaderBoard/Foundation/UI/Helpers/EffectOwners.h"
#include "game/Helpers/OnEnableAnimations/OnEnableGroupFadeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;
using Infrastructure::Currencies::CurrencyType;
namespace LB = Features::Leaderboard;
namespace LBUI = Features::Leaderboard::ConsumableItems::UI;
using Sprite = std::shared_ptr<const Engine::Rendering::Sprite>;

constexpr const char* kCreatorId = "ConsumableItemsLeaderboard";
constexpr const char* kDelayTimerId = "leaderboard_delay_between";

Sprite LeaderboardSprite(const std::string& name) { return Engine::Rendering::Sprite::Create(name, Engine::Rect(0.0f, 0.0f, 128.0f, 128.0f)); }

// ---- Leagues and rewards: the top ten in three leagues, every further place with nothing.

struct LeagueRow {
  const char* name;
  int index;
};
constexpr LeagueRow kLeagues[] = {{"Gold", 0}, {"Silver", 1}, {"Bronze", 2}, {"Rookie", 3}};

void FillLeagues(LB::Foundation::Data::LeagueData& leagues) {
  leagues.leagueData.clear();
  for (const auto& row : kLeagues) {
    LB::Foundation::Data::LeagueDataPart part;
    part.leagueName = row.name;
    part.leagueIndex = row.index;
    const std::string prefix = std::string("Leaderboard_League_") + row.name;
    part.leagueMarkIcon = LeaderboardSprite(prefix + "_Mark");
    part.leagueIconBG = LeaderboardSprite(prefix + "_IconBG");
    part.leagueIconFG = LeaderboardSprite(prefix + "_IconFG");
    part.leagueGoalBG = LeaderboardSprite(prefix + "_GoalBG");
    part.leagueRewardBG = LeaderboardSprite(prefix + "_RewardBG");
    part.leagueBarBG = LeaderboardSprite(prefix + "_BarBG");
    part.playerLeagueBarBG = LeaderboardSprite(prefix + "_PlayerBarBG");
    leagues.leagueData.push_back(part);
  }
}

LB::Foundation::Data::LeagueData& Leagues() {
  return ContentAssets::Current().Get<LB::Foundation::Data::LeagueData>("LeaderboardLeagueData", FillLeagues);
}

Core::ConsumableItems::ConsumableItem& Gems(uint64_t amount) {
  const std::string id = "leaderboard_gems_" + std::to_string(amount);
  return ContentAssets::Current().Get<Core::ConsumableItems::GemCurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.currency = {CurrencyType::Gem, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

Core::ConsumableItems::ConsumableItem& Money(uint64_t amount) {
  const std::string id = "leaderboard_money_" + std::to_string(amount);
  return ContentAssets::Current().Get<Core::ConsumableItems::CurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.currency = {CurrencyType::BlueMoney, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

void FillRewards(LB::ConsumableItems::ConsumableItemRewardData& data) {
  data.workLeagueData = Ptr<LB::Foundation::Data::LeagueData>(&Leagues());
  data.rewards = {
      {0, 1, {&Gems(100), &Money(5000)}}, {0, 2, {&Gems(50), &Money(2500)}}, {1, 3, {&Gems(25), &Money(1000)}},
      {2, 4, {&Gems(10)}},                // places 7 to 10
      {3, 10000, {}},                     // every further place: the continue button
  };
}

// ---- Pools: 120 nicknames of at most 20 characters, and a few avatars.

void FillPools(LB::Foundation::Bots::LeaderboardBotsData& pools) {
  static const char* const kFirst[] = {"Sunny", "Lucky", "Brave", "Swift", "Clever", "Happy", "Mighty", "Silent",
                                       "Golden", "Cosmic", "Rapid", "Jolly"};
  static const char* const kSecond[] = {"Fox", "Chef", "Tiger", "Panda", "Baker", "Rider", "Otter", "Eagle", "Boss", "Hawk"};
  pools.possibleNicknames.clear();
  for (const char* first : kFirst)
    for (const char* second : kSecond) pools.possibleNicknames.push_back(std::string(first) + second);
  pools.possibleIcons.clear();
  for (int i = 1; i <= 8; ++i) pools.possibleIcons.push_back(LeaderboardSprite("Leaderboard_Avatar_" + std::to_string(i)));
}

// ---- Bots: the crowd follows the player loosely, leaders run ahead, opponents keep close.

template <class Kind>
Kind& BotKind(const char* name, float onlineMin, float onlineMax, float offlineMin, float offlineMax) {
  return ContentAssets::Current().Get<Kind>(name, [&](Kind& kind) {
    kind.onlineProgressionCoef = {onlineMin, onlineMax};
    kind.calculatedOnlineProgressionCoef = kind.onlineProgressionCoef;
    kind.minMaxCalculatedOfflineTime_seconds = {60.0f, 8.0f * 3600.0f};
    kind.offlineProgressionCoefMultiplier = {offlineMin, offlineMax};
    kind.calculatedofflineProgressionCoefMultiplier = kind.offlineProgressionCoefMultiplier;
  });
}

void FillBotSource(LB::ConsumableItems::ConsumableItemsBotsData& source) {
  namespace CI = LB::ConsumableItems;
  auto& generator = ContentAssets::Current().Get<Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator>(
      "LeaderboardBotGenerator", [](auto& g) {
        g.default_DataToGeneration->clear();
        g.default_DataToGeneration->push_back(
            {Ptr<CI::ConsumableItemsBotBehavior>(&BotKind<CI::CrowdConsumableItemBotBehavior>("LeaderboardBot_Crowd", 0.3f, 0.6f, 0.02f, 0.05f)),
             70.0f});
        g.default_DataToGeneration->push_back(
            {Ptr<CI::ConsumableItemsBotBehavior>(&BotKind<CI::LeaderConsumableItemBotBehavior>("LeaderboardBot_Leader", 0.8f, 1.2f, 0.05f, 0.1f)),
             10.0f});
        g.default_DataToGeneration->push_back(
            {Ptr<CI::ConsumableItemsBotBehavior>(&BotKind<CI::OpponentConsumableItemBotBehavior>("LeaderboardBot_Opponent", 0.5f, 0.7f, 0.03f, 0.06f)),
             20.0f});
      });
  source.botGenerator = Ptr<Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator>(&generator);
}

// ---- The start condition: a started contest resumes at once; otherwise the area of the remote
// settings must be open and its wait over (80 s when it was open already, 10 s after the player
// opens it), and the saved pause that the last contest's end began over. Before any contest has
// ended there is no saved pause, so the first contest waits for the area alone.

void FillCreator(LB::ConsumableItems::TimeLeaderboardConsumableItemsCreator& creator) {
  auto& assets = ContentAssets::Current();
  creator.uniqueID = kCreatorId;
  creator.settingsUniqueID = "consumable_items_leaderboard";
  auto started = std::make_shared<Core::IsStartedConditional>();
  started->isStartedOwner = &creator;
  auto areaOpen = std::make_shared<Core::SpendAreaOpenedCondition>();
  auto waitWhenOpen = std::make_shared<Core::TimerCompleteCondition>();
  auto openedNow = std::make_shared<Core::SpendAreaOpenedEventCondition>();
  auto waitAfterOpening = std::make_shared<Core::TimerCompleteCondition>();
  auto pause = std::make_shared<Core::SavableTimerCompleteCondition>();
  pause->timerUniqueID = kDelayTimerId;
  auto alreadyOpen = std::make_shared<Core::AndNode>();
  alreadyOpen->nodesToCheck = {areaOpen, waitWhenOpen};
  auto openedDuringPlay = std::make_shared<Core::AndNode>();
  openedDuringPlay->nodesToCheck = {openedNow, waitAfterOpening};
  auto area = std::make_shared<Core::OrNode>();
  area->nodesToCheck = {alreadyOpen, openedDuringPlay};
  auto noPause = std::make_shared<Core::HasSavableTimerCondition>();
  noPause->savableTimerCondition = pause;
  noPause->equalityValue = false;
  auto pauseOver = std::make_shared<Core::OrNode>();
  pauseOver->nodesToCheck = {noPause, pause};
  auto fresh = std::make_shared<Core::AndNode>();
  fresh->nodesToCheck = {area, pauseOver};
  auto root = std::make_shared<Core::OrNode>();
  root->nodesToCheck = {started, fresh};
  creator.startCondition = root;
  auto handler = std::make_shared<LB::Foundation::Core::AfterAreaStartLeaderboardRemoteHandler>();
  handler->spendAreaOpenedConditions = {areaOpen};
  handler->spendAreaOpenedEventConditions = {openedNow};
  handler->timerToShowAfterFirstArea = {waitWhenOpen};
  handler->timerToShowOnTargetAreaPurchased = {waitAfterOpening};
  handler->timerDelayBetweenLeaderboards = {pause};
  creator.leaderboardRemoteHandler = handler;
  creator.leaderboardBotsData =
      Ptr<LB::Foundation::Bots::LeaderboardBotsData>(&assets.Get<LB::Foundation::Bots::LeaderboardBotsData>("LeaderboardBotsData", FillPools));
  creator.botsBehaviorData =
      Ptr<LB::ConsumableItems::ConsumableItemsBotsData>(&assets.Get<LB::ConsumableItems::ConsumableItemsBotsData>("LeaderboardBotSource", FillBotSource));
  creator.rewards = Ptr<LB::ConsumableItems::ConsumableItemRewardData>(
      &assets.Get<LB::ConsumableItems::ConsumableItemRewardData>("LeaderboardRewardData", FillRewards));
}

// ---- Windows

Ptr<Engine::UI::Image> Picture(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Image>();
}

// A reward item's card in a bar or on the reward window, with its glow and its collect particles.
Engine::Template RewardCardTemplate() {
  return Engine::UI::UITemplate("Leaderboard_ItemCard", [](GameObject& card) {
    RectOf(card)->SetSizeDelta({90.0f, 90.0f});
    auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
    view->iconParent = Engine::UI::CreateUIObject("Icon", card.transform())->transform();
    view->descriptionText = DataText("Amount", card.transform());
    auto glow = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemGlowHelper>();
    glow->glowObjects = {Engine::UI::CreateUIObject("Glow", card.transform())};
  });
}

template <class View>
Engine::Template RewardViewTemplate(const char* key) {
  return Engine::UI::UITemplate(key, [](GameObject& root) {
    RectOf(root)->SetSizeDelta({90.0f, 90.0f});
    auto view = root.AddComponent<View>();
    view->consumableItemViewTemplate = RewardCardTemplate();
  });
}

// The parts of a row: place, framed avatar, nickname, goal and the reward views with separators.
void DressBar(LBUI::ConsumableItemCharacterBar& bar, GameObject& root) {
  auto* t = root.transform();
  bar.barBG = Picture("BarBG", t);
  bar.playerBarBG = Picture("PlayerBarBG", t);
  bar.onPlayerBarEnableObjects = {RectOf(*bar.playerBarBG->gameObject())};
  bar.onPlayerBarDisableObjects = {RectOf(*bar.barBG->gameObject())};
  bar.barMark = Picture("LeagueMark", t);
  bar.placeText = DataText("Place", t);
  bar.characterIconBG = Picture("AvatarBG", t);
  bar.characterIcon = Picture("Avatar", t);
  bar.characterIconFG = Picture("AvatarFG", t);
  bar.characterNick = DataText("Nickname", t);
  bar.goalBG = Picture("GoalBG", t);
  bar.goalValueText = DataText("Goal", t);
  bar.rewardBG = Picture("RewardBG", t);
  auto rewards = Engine::UI::CreateUIObject("Rewards", t);
  rewards->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  bar.rewardParrent = RectOf(*rewards);
  bar.rewardBarTemplate = RewardViewTemplate<LBUI::CharacterBarRewardView>("Leaderboard_BarReward");
  bar.separatorTemplate = Engine::UI::UITemplate("Leaderboard_RewardSeparator", [](GameObject& separator) {
    RectOf(separator)->SetSizeDelta({4.0f, 70.0f});
    auto view = separator.AddComponent<LB::Foundation::UI::Helpers::RewardBarSeparator>();
    view->targetImage = separator.AddComponent<Engine::UI::Image>();
  });
  bar.separatorColor = {1.0f, 1.0f, 1.0f, 0.5f};
}

// A list row of 900 x 140: it slides and fades in during the first show, the top league shines.
Engine::Template BarTemplate() {
  return Engine::UI::UITemplate("ConsumableItemCharacterBar", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({900.0f, 140.0f});
    auto bar = root.AddComponent<LBUI::ConsumableItemCharacterBar>();
    DressBar(*bar, root);
    auto fade = root.AddComponent<Helpers::OnEnableAnimations::OnEnableGroupFadeAnim>();
    fade->manualStart = fade->manualInit = true;
    fade->duration = 0.25f;
    auto move = root.AddComponent<OnEnableMoveAnim>();
    move->manualStart = move->manualInit = true;
    move->duration = 0.25f;
    auto link = root.AddComponent<LB::Foundation::UI::CharacterBarLinkHelper>();
    link->onEnableGroupFadeAnimation = fade;
    link->onEnableMoveAnimation = move;
    auto shine = Engine::UI::CreateUIObject("Shine", root.transform());
    shine->AddComponent<Engine::UI::UITransitionEffect>()->SetEffectFactor(0.0f);
    shine->AddComponent<LB::Foundation::UI::Helpers::UITransitionOwner>();
    shine->SetActive(false);
  });
}

void BuildMainWindow(GameObject& root) {
  auto window = root.AddComponent<LBUI::LeaderboardCondumableItem_MainUI>();
  Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  window->content->SetAlpha(0.0f);
  auto* column = panel->transform();
  window->leaderboardNameHeaderText = DataText("Name", column);
  window->leaderboardInfoHeaderText = DataText("Info", column);
  auto timer = DataText("TimeLeft", column);
  window->timerUI = timer->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  window->timerUI->timerText = timer;
  window->timerUI->OnValidate();
  auto scroll = SizedBox("Scroll", column, 960.0f, 1100.0f);
  window->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  window->scrollRect->horizontal = false;
  window->scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
  auto list = Engine::UI::CreateUIObject("List", scroll->transform());
  RectOf(*list)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  RectOf(*list)->SetPivot({0.0f, 1.0f});
  window->scrollRect->content = RectOf(*list);
  window->spacing = {0.0f, 12.0f};
  window->yOffset = 16.0f;
  window->characterBarTemplate = BarTemplate();
  // The player's row, pinned under the list; it wakes before the window's first Init.
  auto pinned = SizedBox("PlayerOnScreenBar", column, 900.0f, 140.0f);
  auto playerBar = pinned->AddComponent<LBUI::Helpers::PlayerOnScreenBar>();
  DressBar(*playerBar, *pinned);
  playerBar->rewardBarTemplate = RewardViewTemplate<LBUI::PlayerBarRewardView>("Leaderboard_PlayerBarReward");
  playerBar->consumableItemMainUI = window;
  playerBar->clickCatcher = pinned->AddComponent<Engine::UI::Button>();
  auto before = root.AddComponent<Infrastructure::InitializationQueue>();
  before->manualAwakeOwners = {playerBar.get()};
  window->initializationQueue_Before = before;
  window->closeButton = WindowButton("Close", column);
  LocalizedLabel("Label", window->closeButton->transform(), "leaderboard_close", "Close");
  // Over the whole window while the first show plays.
  auto catcher = Engine::UI::CreateUIObject("ClickCatcher", root.transform());
  RectOf(*catcher)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  catcher->AddComponent<Engine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  window->fullScreenClickCatcher = catcher->AddComponent<Engine::UI::Button>();
  catcher->SetActive(false);
}

void BuildRewardWindow(GameObject& root) {
  auto window = root.AddComponent<LBUI::LeaderboardConsumableItem_RewardUI>();
  Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  window->canvasGroup = content->AddComponent<Engine::UI::CanvasGroup>();
  window->canvasGroup->SetAlpha(0.0f);
  auto* column = panel->transform();
  LocalizedLabel("Title", column, "leaderboard_reward_title", "Contest over");
  auto league = Picture("LeagueIcon", column);
  auto iconChanger = league->gameObject()->AddComponent<LBUI::RewardUILeagueIconChanger>();
  iconChanger->rewardUI = window;
  for (const auto& row : kLeagues) iconChanger->settings.push_back({row.index, Leagues().GetLeagueMarkIcon(row.index)});
  // The crown shows only for the top league.
  auto crown = Picture("Crown", column);
  auto crownChanger = crown->gameObject()->AddComponent<LBUI::RewardUILeagueEnableChanger>();
  crownChanger->rewardUI = window;
  crownChanger->settings = {{0, true}, {1, false}, {2, false}, {3, false}};
  window->characterImage = Picture("Avatar", column);
  window->placeText = DataText("Place", column);
  window->nicknameText = DataText("Nickname", column);
  auto rewards = SizedBox("Rewards", column, 960.0f, 220.0f);
  window->rewardContent = RectOf(*rewards);
  auto views = Engine::UI::CreateUIObject("Views", rewards->transform());
  views->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  window->rewardViewParent = RectOf(*views);
  window->rewardViewTemplate = RewardViewTemplate<LBUI::RewardView>("Leaderboard_RewardView");
  window->collectButton = WindowButton("Collect", column);
  LocalizedLabel("Label", window->collectButton->transform(), "leaderboard_collect", "Collect");
  window->continueButton = WindowButton("Continue", column);
  LocalizedLabel("Label", window->continueButton->transform(), "leaderboard_continue", "Continue");
}

void BuildButton(GameObject& root) {
  RectOf(root)->SetSizeDelta({160.0f, 160.0f});
  auto element = root.AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(160.0f);
  element->SetPreferredHeight(160.0f);
  root.AddComponent<Engine::UI::Image>();
  root.AddComponent<Core::UI::OnScreenUIPart>();
  auto button = root.AddComponent<LBUI::LeaderboardButtonUI>();
  button->button = root.AddComponent<Engine::UI::Button>();
  LocalizedLabel("Label", root.transform(), "leaderboard_open", "Top");
  button->playerPlaceText = DataText("Place", root.transform());
  button->playerPlaceTextFormat = "#{0}";
}

void FillProvider(LB::Foundation::UI::Core::LeaderboardUIProvider& provider) { provider.generalOrder = 4; }

void FillService(LB::Foundation::Core::LeaderboardService& service) {
  auto& creator = ContentAssets::Current().Get<LB::ConsumableItems::TimeLeaderboardConsumableItemsCreator>(
      "TimeLeaderboardConsumableItemsCreator", FillCreator);
  creator.consumableItemMainUITemplate = Engine::UI::UITemplate("LeaderboardCondumableItem_MainUI", BuildMainWindow);
  creator.rewardUITemplate = Engine::UI::UITemplate("LeaderboardConsumableItem_RewardUI", BuildRewardWindow);
  creator.consumableItemOnScreenButtonUITemplate = Engine::UI::UITemplate("LeaderboardButtonUI", BuildButton);
  service.allCreators = {&creator};
  service.leaderboardLeagueData = Ptr<LB::Foundation::Data::LeagueData>(&Leagues());
}

}  // namespace

LB::Foundation::Core::LeaderboardService& LeaderboardServiceAsset() {
  return ContentAssets::Current().Get<LB::Foundation::Core::LeaderboardService>("LeaderboardService", FillService);
}

std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> LeaderboardRewardItems() {
  auto& data = ContentAssets::Current().Get<LB::ConsumableItems::ConsumableItemRewardData>("LeaderboardRewardData", FillRewards);
  std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> items;
  for (const auto& part : data.Rewards())
    for (auto* item : part.reward) items.emplace_back(item);
  return items;
}

Ptr<Engine::DataAsset> LeaderboardUIProviderAsset() {
  return Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<LB::Foundation::UI::Core::LeaderboardUIProvider>("LeaderboardUIProvider", FillProvider));
}

}  // namespace Content
