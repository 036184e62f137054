#include "content/Progression.h"

#include <memory>
#include <string>

#include "content/ContentAssets.h"
#include "content/PlayerContent.h"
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
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"

namespace Content {

namespace Stats = Core::StatsSystem::Stats;
using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Stats::StatsHolders::PlayerStatsHolder;

namespace {

// The holder whose stats the run's bonuses change; the hero's loaded copy shares them.
PlayerStatsHolder& PlayerStatsOfTheRun() {
  return ContentAssets::Current().Get<PlayerStatsHolder>("PlayerStatsOfTheRun", FillPlayerStats);
}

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
  counter->AddComponent<Core::UI::StarsUIProvider>()->starIcon = icon->transform();
}

Engine::Ptr<Core::Stars::StarsSpawner> AddStarsSpawner(Engine::GameObject& owner) {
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
  for (int count = 1; count <= 5; ++count) {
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

Engine::Template LevelUpModifierUITemplate() {
  return Engine::UI::UITemplate("LevelUpModifierUI", [](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::LevelUpModifierUI>();
    auto title = Engine::UI::CreateUIObject("Level", root.transform());
    if (auto* rect = Engine::UI::RectOf(*title)) rect->SetAnchoredPosition(Engine::Vector2(0.0f, 260.0f));
    window->levelText = title->AddComponent<Engine::UI::Text>();
    auto cards = Engine::UI::CreateUIObject("Cards", root.transform());
    window->cardsParent = cards->transform();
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
