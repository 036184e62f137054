#include "content/Progression.h"

#include <algorithm>

#include "content/RvBoosts.h"

#include <memory>
#include <string>

#include "content/ContentAssets.h"
#include "content/PlayerContent.h"
#include "content/Shop.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/Stars/StarsSpawner.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/HUD/StarsUIProvider.h"
#include "content/UI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"
#include "game/Core/UI/LevelUp/Particles_LevelUpSelectBarAnimation.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"

namespace Content {

namespace Stats = Core::StatsSystem::Stats;
using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Stats::StatsHolders::PlayerStatsHolder;

PlayerStatsHolder& PlayerStatsOfTheRun() {
  return ContentAssets::Current().Get<PlayerStatsHolder>("PlayerStatsOfTheRun", FillPlayerStats);
}

namespace {

Stats::FloatModifier& Modifier(const std::string& id, float value, Stats::ModifierValueType type) {
  return ContentAssets::Current().Get<Stats::FloatModifier>(id, [&](Stats::FloatModifier& m) {
    m.uniqueID = id;
    m.Construct(value, type);
  });
}

LevelModifierBase& Bonus(const std::string& name, const std::string& description, Stats::FloatModifier& modifier,
                         const std::shared_ptr<Stats::StatBase>& stat) {
  return ContentAssets::Current().Get<LevelModifierBase>(name, [&](LevelModifierBase& bonus) {
    bonus.description = description;
    bonus.modifierToAdd = Engine::Ptr<Stats::ModifierBase>(&modifier);
    bonus.addToStat = Engine::Ptr<Stats::StatBase>(stat.get());
  });
}

// The three level-up bonuses: walking speed +10 % of its default, one more carrying slot, and
// (for a rewarded video) income +20 %.
LevelModifierBase& MoveSpeedBonus() {
  return Bonus("LevelUp_MoveSpeed", "Walking speed +10%",
               Modifier("levelup_move_speed", 10.0f, Stats::ModifierValueType::PercentFromDefault),
               PlayerStatsOfTheRun().moveSpeedStat);
}
LevelModifierBase& CarryingSlotBonus() {
  return Bonus("LevelUp_CarryingSlot", "One more carrying slot",
               Modifier("levelup_carrying_slot", 1.0f, Stats::ModifierValueType::Value),
               PlayerStatsOfTheRun().carryingSlotCountStat);
}
LevelModifierBase& IncomeBonus() {
  return Bonus("LevelUp_Income", "Income +20%",
               Modifier("levelup_income", 20.0f, Stats::ModifierValueType::PercentFromDefault),
               PlayerStatsOfTheRun().incomeMultiplierStat);
}

}  // namespace

void FillLevelUpData(Core::Stars::LevelUpData& levels) {
  // Stars at which each level ends; the last bound lies above every star the game awards. A
  // business unlocks as the level that starts at its required stars begins, so every required
  // count of the catalogue (9, 16, 25, 48, 98, 99, 152, 203, 286, 373) ends a level.
  const int maxima[] = {3, 9, 16, 25, 36, 48, 62, 79, 98, 99, 124, 152, 176, 203, 240, 286, 328, 373, 430, 510, 600, 700, 820, 1000};
  for (int max : maxima) {
    Core::Stars::LevelData row;
    row.maxProgress = max;
    row.title = "Level " + std::to_string(levels.levelsData.size() + 1);
    levels.levelsData.push_back(row);
  }
  Core::Stars::LevelUpData::Renumber(levels.levelsData);
}

void FillAllModifiersData(Core::StatsSystem::AllModifiersData& all) {
  PlayerStatsHolder& player = PlayerStatsOfTheRun();
  all.allStatsHolders = {Engine::Ptr<Stats::StatsHolders::StatsHolderBase>(&player)};
  for (const auto& stat : {player.moveSpeedStat, player.carryingSlotCountStat, player.incomeMultiplierStat,
                           player.globalIncomeMultiplierStat, player.interactionSpeedStat, player.rvIncomeMultiplierStat})
    all.allStats.emplace_back(stat.get());
  for (LevelModifierBase* bonus : {&MoveSpeedBonus(), &CarryingSlotBonus(), &IncomeBonus()})
    all.allModifiers.push_back(bonus->modifierToAdd);
  // The shop's income multipliers (content/Shop.cpp).
  for (const auto& multiplier : IncomeMultiplierModifiers()) all.allModifiers.push_back(multiplier);
  // The truck's income boost (content/RvBoosts.cpp).
  all.allModifiers.push_back(IncomeBoostModifier());
}

void FillLevelModifiersController(Core::StatsSystem::LevelModifiers::LevelModifiersController& controller) {
  controller.uniqueID = "level_modifiers_data";
  Engine::Ptr<LevelModifierBase> speed(&MoveSpeedBonus()), slot(&CarryingSlotBonus()), income(&IncomeBonus());
  // One line for every level; a level left without a pick gets speed and slot in turn.
  controller.levelModifiersData = {{speed, slot, income}};
  controller.defaultModifiersLine = {speed, slot};
}

void UsePlayerStatsOfTheRun(PlayerStatsHolder& stats) {
  const PlayerStatsHolder& run = PlayerStatsOfTheRun();
  stats.moveSpeedStat = run.moveSpeedStat;
  stats.carryingSlotCountStat = run.carryingSlotCountStat;
  stats.incomeMultiplierStat = run.incomeMultiplierStat;
  stats.globalIncomeMultiplierStat = run.globalIncomeMultiplierStat;
  stats.interactionSpeedStat = run.interactionSpeedStat;
  stats.rvIncomeMultiplierStat = run.rvIncomeMultiplierStat;
}

void BuildStarsCounter(Engine::Transform& canvas) {
  auto counter = Engine::UI::CreateUIObject("StarsCounter", &canvas);
  if (auto* rect = Engine::UI::RectOf(*counter))
    rect->SetPlacement(Engine::Vector2(0.5f, 1.0f), Engine::Vector2(0.5f, 1.0f), Engine::Vector2(0.0f, -90.0f),
                       Engine::Vector2(120.0f, 120.0f));
  auto icon = Engine::UI::CreateUIObject("StarIcon", counter->transform());
  icon->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
  auto stars = counter->AddComponent<Core::UI::StarsUIProvider>();
  stars->starIcon = icon->transform();
  stars->starsCounter = counter->transform();
  stars->starUIPrefab = Engine::UI::UITemplate("StarsUI/FlyingStar", [](Engine::GameObject& star) {
    Engine::UI::RectOf(star)->SetSizeDelta(Engine::Vector2(100.0f, 100.0f));
    star.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    star.transform()->SetLocalScale(Engine::Vector3(0.4f));
  });
  stars->delay = 0.0f;
  stars->moveTime = 0.5f;
  stars->targetScale = 1.0f;
  stars->moveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  stars->scaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  stars->shakeScale = Engine::Vector3(0.25f);
  stars->shakeRotation = Engine::Vector3(0.0f, 0.0f, 20.0f);
  stars->shakeTime = 0.35f;
}

Engine::Ptr<Core::Stars::StarsSpawner> AddStarsSpawner(Engine::GameObject& owner, int most) {
  auto go = Engine::GameObject::Create("StarsSpawner");
  go->SetActive(false);
  go->transform()->SetParent(owner.transform(), false);
  go->transform()->SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
  auto spawner = go->AddComponent<Core::Stars::StarsSpawner>();
  spawner->starPrefab = Engine::Template::Find(kStarTemplate);
  spawner->spawnVfxPrefab = Engine::Template::Find("Stars/SpawnVfx");
  spawner->moveTime = 0.6f;
  spawner->scaleTime = 0.3f;
  spawner->rotateTime = 0.3f;
  spawner->targetScale = Engine::Vector3(1.0f);
  spawner->rotateCurve = Engine::Tweening::Ease::OutQuad;
  spawner->moveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  spawner->scaleCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  spawner->delayBetweenStars = 0.15f;
  // The stars of a burst fan out in an arc 2 m above the thing, 1 m apart.
  for (int count = 1; count <= std::max(most, 5); ++count) {
    Core::Stars::StarsSpawner::PositionPattern pattern{count, {}};
    for (int i = 0; i < count; ++i) {
      auto point = Engine::GameObject::Create("Pattern" + std::to_string(count) + "_Point" + std::to_string(i));
      point->transform()->SetParent(go->transform(), false);
      const float x = static_cast<float>(i) - 0.5f * static_cast<float>(count - 1);
      point->transform()->SetLocalPosition(Engine::Vector3(x, 2.0f - 0.1f * x * x, 0.0f));
      pattern.points.push_back(point->transform());
    }
    spawner->positionPatterns.push_back(pattern);
  }
  go->SetActive(true);
  return spawner;
}

namespace {

using Engine::Ptr;
using Core::UI::LevelUpSelectBar;
using StatsType = Core::StatsSystem::Stats::StatsType;

// A card of the choice window: its icon and text, its take button, the collect burst every stat
// type shares, and the point it flies in from (below the window).
template <class Card>
Engine::Ptr<Card> ChoiceCard(const char* name, Engine::Transform* parent, Engine::Transform* flyFrom) {
  auto root = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*root)->SetSizeDelta({240.0f, 320.0f});
  auto card = root->AddComponent<Card>();
  auto content = Engine::UI::CreateUIObject("Content", root->transform());
  content->AddComponent<Engine::UI::Image>();
  card->content = content->AddComponent<Engine::UI::CanvasGroup>();
  card->disolveBG = Engine::UI::CreateUIObject("DissolveBG", content->transform());
  card->modifierIcon = Engine::UI::CreateUIObject("Icon", content->transform())->AddComponent<Engine::UI::Image>();
  card->modifierText = DataText("Description", content->transform());
  card->getButton = WindowButton("Take", content->transform());
  card->showAnimationPosition = Engine::Ptr<Engine::Transform>(flyFrom);
  auto collect = root->AddComponent<Core::UI::Particles_LevelUpSelectBarAnimation>();
  collect->particleAnimationTime = 2.0f;
  collect->waitAfterStartOtherAnimation = 0.3f;
  collect->moveParticleEndOffset = 0.2f;
  auto burst = Engine::UI::CreateUIObject("CollectBurst", content->transform())->AddComponent<Engine::ParticleSystem>();
  burst->main.loop = false;
  burst->main.duration = 1.5f;
  burst->main.startLifetime = 1.0f;
  burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  collect->particlesToPlay = {burst};
  collect->hideTexts = {card->modifierText};
  for (StatsType type : {StatsType::PlayerMoveSpeed, StatsType::AssistantMoveSpeed, StatsType::PlayerIncomeBoost,
                         StatsType::AssistantIncomeBoost, StatsType::ManagerIncomeBoost, StatsType::PlayerItemCapacity,
                         StatsType::PlayerInteractionSpeed, StatsType::AssistantInteractionSpeed, StatsType::PassiveIncomeCooldown,
                         StatsType::PassiveIncomeMaxCount, StatsType::PassiveIncomePerTick, StatsType::RewardedBoost,
                         StatsType::GlobalPlayerIncome, StatsType::None})
    card->animations[type] = Engine::Ptr<Core::UI::LevelUpSelectBarAnimationBase>(collect.get());
  return card;
}

std::shared_ptr<const Engine::Rendering::Sprite> Portrait(const char* name) {
  auto sprite = std::make_shared<Engine::Rendering::Sprite>();
  sprite->name = name;
  return sprite;
}

}  // namespace

Engine::Template LevelUpModifierUITemplate() {
  return Engine::UI::UITemplate("LevelUpModifierUI", [](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::LevelUpModifierUI>();
    auto animation = root.AddComponent<Core::UI::LevelUpSelectAnimation>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    Ptr<Engine::GameObject> contentObject;
    auto panel = WindowContent(root, contentObject);
    window->content = contentObject->AddComponent<Engine::UI::CanvasGroup>();
    animation->levelUpText = LocalizedLabel("Title", panel->transform(), "level_up_title", "Level up!");
    Engine::UI::RectOf(*animation->levelUpText->gameObject())->SetAnchoredPosition({0.0f, 340.0f});
    auto title = Engine::UI::CreateUIObject("Level", panel->transform());
    Engine::UI::RectOf(*title)->SetAnchoredPosition(Engine::Vector2(0.0f, 260.0f));
    window->levelText = title->AddComponent<Engine::UI::Text>();

    auto hero = Engine::UI::CreateUIObject("CharacterPanel", panel->transform());
    Engine::UI::RectOf(*hero)->SetAnchoredPosition({-300.0f, 200.0f});
    animation->characterPanel = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*hero));
    window->characterImage = Engine::UI::CreateUIObject("Portrait", hero->transform())->AddComponent<Engine::UI::Image>();
    window->charactersSpriteMap = {{PersonType::Male, Portrait("Portrait_Male")},
                                   {PersonType::Female, Portrait("Portrait_Female")},
                                   {PersonType::Other, Portrait("Portrait_Other")}};
    auto heroTarget = Engine::UI::CreateUIObject("CharacterPanelTarget", panel->transform());
    Engine::UI::RectOf(*heroTarget)->SetAnchoredPosition({-300.0f, 60.0f});
    animation->characterPanelTargetPos = heroTarget->transform();
    for (const char* name : {"Assistant_1", "Assistant_2"}) {
      auto picture = Engine::UI::CreateUIObject(name, hero->transform())->AddComponent<Engine::UI::Image>();
      animation->assistantImages.push_back(picture);
    }

    auto readout = Engine::UI::CreateUIObject("Readout", panel->transform());
    animation->selectedModifierAnimationTextCanvasGroup = readout->AddComponent<Engine::UI::CanvasGroup>();
    animation->selectedModifierAnimationTextCanvasGroup->SetAlpha(0.0f);
    animation->selectedModifierAnimationText = DataText("Value", readout->transform());
    animation->selectedModifierAnimationIcon = Engine::UI::CreateUIObject("Icon", readout->transform())->AddComponent<Engine::UI::Image>();

    auto cardsBg = Engine::UI::CreateUIObject("CardsBG", panel->transform());
    animation->barBg = cardsBg->AddComponent<Engine::UI::CanvasGroup>();
    auto cards = Engine::UI::CreateUIObject("Cards", panel->transform());
    auto left = Engine::UI::CreateUIObject("LeftPoint", cards->transform());
    left->transform()->SetLocalPosition({-300.0f, 0.0f, 0.0f});
    auto right = Engine::UI::CreateUIObject("RightPoint", cards->transform());
    right->transform()->SetLocalPosition({300.0f, 0.0f, 0.0f});
    animation->leftBarExtremePoint = left->transform();
    animation->rightBarExtremePoint = right->transform();
    auto flyFrom = Engine::UI::CreateUIObject("FlyFrom", cards->transform());
    flyFrom->transform()->SetLocalPosition({0.0f, -700.0f, 0.0f});
    auto centre = Engine::UI::CreateUIObject("CentrePoint", cards->transform());
    centre->transform()->SetLocalPosition({0.0f, -40.0f, 0.0f});
    animation->centerSelectBarAnimatePos = centre->transform();

    window->modifierSelectBars.push_back(ChoiceCard<LevelUpSelectBar>("Card_1", cards->transform(), flyFrom->transform()));
    window->modifierSelectBars.push_back(ChoiceCard<LevelUpSelectBar>("Card_2", cards->transform(), flyFrom->transform()));
    auto rewarded = ChoiceCard<Core::UI::RVLevelUpSelectBar>("Card_RV", cards->transform(), flyFrom->transform());
    LocalizedLabel("Label", rewarded->getButton->transform(), "level_up_take_video", "Watch");
    rewarded->getButtonWithGems = WindowButton("TakeForGems", rewarded->content->transform());
    LocalizedLabel("Label", rewarded->getButtonWithGems->transform(), "level_up_take_gems", "15 gems");
    rewarded->getButtonWithGems->transform()->SetLocalPosition({0.0f, -90.0f, 0.0f});
    auto down = Engine::UI::CreateUIObject("GemsDownPos", rewarded->content->transform());
    down->transform()->SetLocalPosition({0.0f, -130.0f, 0.0f});
    rewarded->getButtonWithGemsDownPos = down->transform();
    rewarded->line = Engine::UI::CreateUIObject("Line", rewarded->content->transform());
    rewarded->line->SetActive(false);
    auto shine = Engine::UI::CreateUIObject("ShinyBG", rewarded->content->transform());
    rewarded->shinyBG = shine->AddComponent<Engine::UI::UIShiny>();
    rewarded->shinyBG->duration = 1.0f;
    window->modifierSelectBars.push_back(Ptr<LevelUpSelectBar>(rewarded.get()));
    for (size_t i = 0; i < 2; ++i)
      LocalizedLabel("Label", window->modifierSelectBars[i]->getButton->transform(), "level_up_take", "Take");

    auto skip = Engine::UI::CreateUIObject("SkipClickCatcher", root.transform());
    Engine::UI::RectOf(*skip)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    skip->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    animation->skipClickCather = skip->AddComponent<Engine::UI::Button>();
  });
}

void RegisterProgressionTemplates() {
  Engine::Template::Register("Stars/Glow", [](Engine::GameObject& root) {
    root.SetName("StarGlow");
    root.AddComponent<Engine::ParticleSystem>();
  });
  Engine::Template::Register("Stars/SpawnVfx", [](Engine::GameObject& root) {
    root.SetName("StarsSpawnVfx");
    root.AddComponent<Engine::ParticleSystem>();
  });
  Engine::Template::Register(kStarTemplate, [](Engine::GameObject& root) {
    root.SetName("Star");
    root.AddComponent<Core::Stars::Star>()->glowVfxPrefab = Engine::Template::Find("Stars/Glow");
  });
}

}  // namespace Content
