/*
 * Checks how level-up bonuses are offered, applied, recorded and restored, using one stat whose
 * value tells which bonuses are on. Showing a level fills the list of choices, and applying one of
 * those assets is what the controller hears as the pick; it then reverts an earlier bonus of that
 * level and records the chosen slot. The default pass settles the levels reached that have no
 * record yet. The service fixture adds a player, a scene loader and the window provider, so the
 * same steps run from events. Levels count from 1 in calls and from 0 in the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "game/Core/StatsSystem/LevelModifiers/ArrayLevelModifier.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"

namespace GameStatsTests {
namespace {

using namespace Core::StatsSystem::LevelModifiers;

// Four lines of bonuses on one stat: line k offers "Fk" (+1), "Sk" (+10) and "Rk" (+100), so the
// stat's value shows which bonuses are on. The default line names S0, then F1, then an asset
// in no line.
class LevelModifiersTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    // The default pass and the choices both depend on this switch, so it is on before a test
    // begins; some tests turn it off again.
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = true;
    stat = MakeStat(0, 0, 100000, "player_MoveSpeedStat");
    controller.uniqueID = "level_modifiers";
    // The steps of 1, 10 and 100 keep the slots apart as decimal digits: a value of 110 means one
    // second bonus and one rv bonus.
    for (int k = 0; k < 4; ++k)
      controller.levelModifiersData.push_back({Bonus("F" + std::to_string(k), 1), Bonus("S" + std::to_string(k), 10),
                                               Bonus("R" + std::to_string(k), 100)});
    // The stray bonus is worth 1000, so applying it by mistake would show up at once in the stat's
    // value.
    controller.defaultModifiersLine = {controller.levelModifiersData[0].secondModifier,
                                       controller.levelModifiersData[1].firstModifier, Bonus("Stray", 1000)};
    controller.LoadSave();
  }
  // The fixture owns the bonus and hands out a raw pointer. The pointer stays valid while the list
  // grows, because the list holds unique_ptrs and the bonuses themselves do not move.
  LevelModifierBase* Bonus(const std::string& name, float value) {
    auto bonus = std::make_unique<LevelModifierBase>();
    bonus->SetName(name);
    bonus->modifierToAdd = MakeModifier(name, value);
    bonus->addToStat = stat;
    bonuses.push_back(std::move(bonus));
    return bonuses.back().get();
  }
  // Names in offered order with a space between them, or an empty string when there is nothing to
  // choose.
  std::string Offered() const {
    std::string text;
    for (auto* m : controller.levelModifiersToSelect) text += (text.empty() ? "" : " ") + m->name();
    return text;
  }
  std::string Record() const { return Saved("level_modifiers"); }

  StatBase* stat = nullptr;
  LevelModifiersController controller;
  std::vector<std::unique_ptr<LevelModifierBase>> bonuses;
};

TEST_F(LevelModifiersTest, EachLevelOffersItsLineInACycleWithoutEmptyChoices) {
  controller.levelModifiersData[2].rvModifier = nullptr;
  controller.levelModifiersData[3].firstModifier = nullptr;
  const struct {
    int level;
    const char* offered;
  } cases[] = {{1, "F0 S0 R0"}, {5, "F0 S0 R0"}, {6, "F1 S1 R1"}, {3, "F2 S2"}, {4, "S3 R3"}, {8, "S3 R3"}};
  for (const auto& c : cases) {
    controller.ShowLevelUpUI(c.level);
    EXPECT_EQ(controller.levelIndexToSelect, c.level);
    EXPECT_EQ(Offered(), c.offered) << "level " << c.level;
  }
  // The level is still remembered with the switch off; only the list stays empty.
  Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
  controller.ShowLevelUpUI(2);
  EXPECT_EQ(controller.levelIndexToSelect, 2);
  EXPECT_EQ(Offered(), "") << "switched off: the window opens without choices";
}

// The position in the offered list and the recorded slot differ once a slot is empty. Level 4
// offers "S3 R3", so pick 1 is R3, which is recorded as slot 2. The value goes from 10 for S2 to
// 110 with R3 added.
TEST_F(LevelModifiersTest, APickIsAppliedAndRecordedBySlot) {
  controller.levelModifiersData[2].rvModifier = nullptr;
  controller.levelModifiersData[3].firstModifier = nullptr;
  const struct {
    int level, pick;  // pick: index into the offered list
    float value;
    const char* record;
  } cases[] = {
      {3, 1, 10, R"({"selectedModifiers":[{"level":2,"selectedModifier":1}]})"},
      {4, 1, 110, R"({"selectedModifiers":[{"level":2,"selectedModifier":1},{"level":3,"selectedModifier":2}]})"},
  };
  for (const auto& c : cases) {
    controller.ShowLevelUpUI(c.level);
    controller.levelModifiersToSelect[c.pick]->ApplyModifier();
    EXPECT_FLOAT_EQ(stat->StatValue(), c.value) << "level " << c.level;
    EXPECT_EQ(Record(), c.record) << "level " << c.level;
  }
  // The window is heard until its first pick only.
  controller.levelModifiersData[3].secondModifier->ApplyModifier();
  // S3 was applied outside an open choice, so the record keeps its two entries.
  EXPECT_EQ(controller.saveData.selectedModifiers.size(), 2u);
}

// R1 gives 100, then F1 is chosen for the same level. Without the revert the value would be 101,
// and the record must hold one entry for the level, not two.
TEST_F(LevelModifiersTest, ChoosingAgainForALevelRevertsTheEarlierBonus) {
  controller.ShowLevelUpUI(2);
  controller.levelModifiersToSelect[2]->ApplyModifier();
  EXPECT_FLOAT_EQ(stat->StatValue(), 100);
  controller.ShowLevelUpUI(2);
  controller.levelModifiersToSelect[0]->ApplyModifier();
  EXPECT_FLOAT_EQ(stat->StatValue(), 1);
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":1,"selectedModifier":0}]})");
}

// In the first case the entries for indexes 0 and 1 are already there, so nothing is applied for
// them and the value is just F2's 1. In the second case S0 and F1 are added, 10 + 1 = 11.
TEST_F(LevelModifiersTest, TheDefaultPassSettlesEveryLevelWithoutARecord) {
  const struct {
    const char* what;
    bool enabled;
    std::vector<LevelModifiersController::SelectedModifier> before;
    int currentLevel;
    float value;
    const char* record;
  } cases[] = {
      {"level 3 with levels 1 and 2 settled: only index 2, whose default is in no line, gets the first", true,
       {{0, 2}, {1, 1}}, 3, 1, R"({"selectedModifiers":[{"level":0,"selectedModifier":2},{"level":1,"selectedModifier":1},{"level":2,"selectedModifier":0}]})"},
      {"indexes 0 and 1 get the defaults named in their lines", true, {}, 2, 11,
       R"({"selectedModifiers":[{"level":0,"selectedModifier":1},{"level":1,"selectedModifier":0}]})"},
      {"switched off: nothing", false, {}, 3, 0, "<none>"},
  };
  for (const auto& c : cases) {
    // The cases share one controller and one stat, so the record and the modifiers are wiped
    // between them. Clearing the list does not update the value by itself, hence the
    // recalculation.
    store->DeleteKey("level_modifiers");
    stat->activeModifiers->clear();
    stat->RecalculateModifiers();
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = c.enabled;
    controller.saveData.selectedModifiers = c.before;
    controller.ApplyDefaultModifiers(c.currentLevel);
    EXPECT_FLOAT_EQ(stat->StatValue(), c.value) << c.what;
    EXPECT_EQ(Record(), c.record) << c.what;
  }
}

TEST_F(LevelModifiersTest, ALevelLeftOpenOrClosedKeepsItsDefaultBonus) {
  // The window of level 1 is still open when a location loads.
  controller.ShowLevelUpUI(1);
  // The default is applied and recorded although the window is open, and the window keeps
  // listening for a pick.
  controller.ApplyDefaultModifiers(1);
  EXPECT_FLOAT_EQ(stat->StatValue(), 10) << "S0, the default, stays on";
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":1}]})");
  // A later pick in that window replaces the default.
  controller.levelModifiersToSelect[2]->ApplyModifier();
  // S0 was reverted before R0 went on; otherwise the value would be 110.
  EXPECT_FLOAT_EQ(stat->StatValue(), 100);
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":2}]})");

  // The window of level 2 hides without a pick: the default pass settles it for good.
  controller.ShowLevelUpUI(2);
  // Ends the listening for this window, so that applying one of its assets later is not taken for
  // a choice.
  controller.OnChoiceWindowHidden();
  controller.ApplyDefaultModifiers(2);
  EXPECT_FLOAT_EQ(stat->StatValue(), 101) << "F1 added";
  controller.levelModifiersData[1].firstModifier->ApplyModifier();  // applied elsewhere: no pick
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":2},{"level":1,"selectedModifier":0}]})");
  // The same asset applied a second time counts again, 101 + 1, while the record stays as it was.
  EXPECT_FLOAT_EQ(stat->StatValue(), 102);
}

TEST_F(LevelModifiersTest, RecordsAndBonusesSurviveARestart) {
  controller.ShowLevelUpUI(1);
  controller.levelModifiersToSelect[1]->ApplyModifier();
  Reopen(10);
  // Made with the same id as before, which is how the new stat finds its saved modifiers.
  StatBase* again = MakeStat(0, 0, 100000, "player_MoveSpeedStat");
  EXPECT_FLOAT_EQ(again->StatValue(), 10) << "the bonus is saved in its stat";
  // A new controller with the same id reads the record back. The bonus itself is not applied
  // again, since it comes from the stat's save.
  LevelModifiersController reloaded;
  reloaded.uniqueID = "level_modifiers";
  reloaded.LoadSave();
  ASSERT_EQ(reloaded.saveData.selectedModifiers.size(), 1u);
  EXPECT_EQ(reloaded.saveData.selectedModifiers[0].selectedModifier, 1);
}

TEST_F(LevelModifiersTest, UnusableTablesGiveALogLineAndNoBonus) {
  controller.levelModifiersData[1].firstModifier = nullptr;
  // Index 0 counts as settled, so the pass has only index 1 left to deal with.
  controller.saveData.selectedModifiers = {{0, 0}};
  controller.ApplyDefaultModifiers(2);  // index 1: default F1 is gone from the line, whose first is empty
  EXPECT_FLOAT_EQ(stat->StatValue(), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Level index 1 has no default bonus"));
  // A controller without lines offers nothing, applies nothing and writes no record.
  LevelModifiersController empty;
  empty.uniqueID = "empty";
  empty.ShowLevelUpUI(3);
  empty.ApplyDefaultModifiers(3);
  EXPECT_TRUE(empty.levelModifiersToSelect.empty());
  EXPECT_FALSE(store->HasKey("empty"));
}

// The events fire between the bonus's own pair and its parts. On apply the listener still sees 0
// slots, and on revert it still sees 1, which gives the expected list {0, 1}.
TEST_F(LevelModifiersTest, AnArrayBonusAppliesItsOwnPairThenItsParts) {
  StatBase* slots = MakeStat(0, 0, 10, "slots");
  ArrayLevelModifier bonus;
  bonus.modifierToAdd = MakeModifier("fast", 1);
  bonus.addToStat = stat;
  bonus.aditionalModifiersToApply = {{MakeModifier("slot", 1), slots}};
  std::vector<float> slotsWhenHeard;
  bonus.OnModifierApplied.Add([&](Core::StatsSystem::Stats::StatModifier*) { slotsWhenHeard.push_back(slots->StatValue()); });
  bonus.OnModifierReverted.Add([&](Core::StatsSystem::Stats::StatModifier*) { slotsWhenHeard.push_back(slots->StatValue()); });
  bonus.ApplyModifier();
  EXPECT_FLOAT_EQ(stat->StatValue(), 1);
  EXPECT_FLOAT_EQ(slots->StatValue(), 1);
  bonus.RevertModifier();
  EXPECT_FLOAT_EQ(stat->StatValue(), 0);
  EXPECT_FLOAT_EQ(slots->StatValue(), 0);
  EXPECT_EQ(slotsWhenHeard, (std::vector<float>{0, 1}));
}

// The service as the boot queue starts it: it waits for the factory's player, then settles the
// player's levels on every location load; the window gets the offered choices.
class LevelModifiersServiceTest : public LevelModifiersTest {
 protected:
  void SetUp() override {
    LevelModifiersTest::SetUp();
    // The window gets one card for each slot of a line, in the order in which the choices are
    // handed over.
    levelUps.levelUpModifierUIPrefab =
        Engine::Template("level_up_choices", [](Engine::GameObject& root) {
          auto window = root.AddComponent<Core::UI::LevelUpModifierUI>();
          for (const char* name : {"Card_1", "Card_2", "Card_3"}) {
            auto card = Engine::GameObject::Create(name);
            card->transform()->SetParent(root.transform(), false);
            window->modifierSelectBars.push_back(card->AddComponent<Core::UI::LevelUpSelectBar>());
          }
        });
    levelUps.ManualAwake();
    // Registered before a test starts the controller, which needs the factory to hear of the
    // player and the loader to hear of location loads.
    Infrastructure::Services::Service::Register(&factory);
    Infrastructure::Services::Service::Register(&scenes);
    Infrastructure::Services::Service::Register(&loader);
    // Levels of 0-9, 10-29 and 30-59 stars.
    table.levelsData = {{1, 10, 0, ""}, {2, 30, 10, ""}, {3, 60, 30, ""}};
    auto go = Engine::GameObject::Create("Player");
    levels = go->AddComponent<Core::Stars::PlayerLevelController>();
    levels->SetLevelTable(&table);
    hero = go->AddComponent<Core::Characters::Player::Hero>();
  }
  // Raises only the event that ends a location load; no scene is loaded.
  void LoadLocation() { loader.OnLocationLoadEnd.Invoke(LocationKey::CT_City); }

  Core::UI::Providers::LevelUpsUIProvider levelUps;
  Infrastructure::Services::GameFactory factory;
  Infrastructure::Services::AllScenesData scenes;
  Infrastructure::Services::SceneLoader loader;
  Core::Stars::LevelUpData table;
  Engine::Ptr<Core::Stars::PlayerLevelController> levels;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
};

TEST_F(LevelModifiersServiceTest, AfterThePlayerIsCreatedEachLocationLoadSettlesTheLevelsReached) {
  store->SetString("level_modifiers", R"({"selectedModifiers":[{"level":0,"selectedModifier":2}]})");
  // Emptied so that the entry found later can only have come from the stored record.
  controller.saveData = {};
  controller.OnServiceCreated();
  LoadLocation();
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":2}]})") << "no player yet: nothing runs";

  factory.OnPlayerCreated.Invoke(hero);
  ASSERT_EQ(controller.saveData.selectedModifiers.size(), 1u) << "the record is read when the player exists";
  // With the key gone, a second read would lose the entry, so the size check after the next event
  // proves that there was none.
  store->DeleteKey("level_modifiers");
  factory.OnPlayerCreated.Invoke(hero);  // heard once only: the record is not read again
  EXPECT_EQ(controller.saveData.selectedModifiers.size(), 1u);
  // Twelve stars fall in the 10-29 range.
  levels->saveData.progress = 12;       // level 2
  LoadLocation();
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":2},{"level":1,"selectedModifier":0}]})");
  // Index 0 is only recorded here, its R0 was never put on the stat, so the value is 1 and not
  // 101.
  EXPECT_FLOAT_EQ(stat->StatValue(), 1) << "F1, the default of index 1";

  LoadLocation();
  EXPECT_FLOAT_EQ(stat->StatValue(), 1) << "a settled level gets nothing more";
  levels->saveData.progress = 35;  // level 3: index 2 has a default in no line, so its first
  LoadLocation();
  // F2 adds 1 to the 1 of F1.
  EXPECT_FLOAT_EQ(stat->StatValue(), 2);
  EXPECT_EQ(controller.saveData.selectedModifiers.size(), 3u);
}

// Levels 1 and 2 were settled with S0 and F1, which the stat keeps in its own save. When the
// record is lost or damaged, the next location load records the levels again and adds nothing.
TEST_F(LevelModifiersServiceTest, ALostOrDamagedRecordNeverAddsABonusTwice) {
  levels->saveData.progress = 12;  // level 2
  // The three forms are a missing record, JSON that breaks off in the middle, and valid JSON with
  // a number where the list should be.
  for (const char* stored : {"", "{\"selectedModifiers\":[{\"lev", "{\"selectedModifiers\":7}"}) {
    stat->activeModifiers->clear();
    // Applied while no window is open, so the stat holds S0 and F1, 10 + 1 = 11, without the
    // controller recording a pick.
    controller.levelModifiersData[0].secondModifier->ApplyModifier();
    controller.levelModifiersData[1].firstModifier->ApplyModifier();
    ASSERT_FLOAT_EQ(stat->StatValue(), 11);
    if (*stored)
      store->SetString("level_modifiers", stored);
    else
      store->DeleteKey("level_modifiers");
    // Reads the stored record anew. The load that follows must recognise the bonuses already on
    // the stat and write only the record; a second application would give 22.
    controller.Start(&loader, levels.get());
    LoadLocation();
    EXPECT_FLOAT_EQ(stat->StatValue(), 11) << "record: " << stored;
    EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":0,"selectedModifier":1},{"level":1,"selectedModifier":0}]})")
        << "record: " << stored;
  }
  // A level whose bonus the stat does not hold still gets it.
  levels->saveData.progress = 35;  // level 3: index 2 takes its line's first, F2
  LoadLocation();
  // Indexes 0 and 1 are settled by now, so only F2 is added: 11 + 1.
  EXPECT_FLOAT_EQ(stat->StatValue(), 12);
}

TEST_F(LevelModifiersServiceTest, TheWindowOffersTheChoicesAndAPickAppliesTheBonus) {
  using Core::UI::Providers::LevelUpsUIProvider;
  controller.Start(&loader, levels.get());
  controller.ShowLevelUpUI(2);
  ASSERT_TRUE(levelUps.spawnedLevelUpModifierUI);
  EXPECT_EQ(levelUps.spawnedLevelUpModifierUI->Level(), 2);
  EXPECT_EQ(levelUps.queuedWindows, 1);
  const auto& cards = levelUps.spawnedLevelUpModifierUI->LevelModifiers();
  ASSERT_EQ(cards.size(), 3u);
  // The second card carries S1, worth 10 and recorded as slot 1. The card holds the bonus asset
  // itself, so applying it is heard as the pick.
  cards[1].second->ApplyModifier();  // the player taps the second card
  EXPECT_FLOAT_EQ(stat->StatValue(), 10);
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":1,"selectedModifier":1}]})");
  LevelUpsUIProvider::Hide();
  EXPECT_EQ(levelUps.queuedWindows, 0);

  // The next window hides without a pick: a later apply of its assets is no pick.
  controller.ShowLevelUpUI(3);
  LevelUpsUIProvider::Hide();
  // The controller stops listening when the choice window has closed, which is a little after
  // Hide. Applying the asset before that time would test something else.
  Advance(Core::UI::LevelUpModifierUI::kHideTime + 0.05);  // the choice window has closed
  controller.levelModifiersData[2].firstModifier->ApplyModifier();
  EXPECT_EQ(Record(), R"({"selectedModifiers":[{"level":1,"selectedModifier":1}]})");

  Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
  controller.ShowLevelUpUI(4);
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "switched off: the plain banner";
  // The banner without choices takes a place in the window queue just as the choice window does.
  EXPECT_EQ(levelUps.queuedWindows, 1);
}

TEST_F(LevelModifiersServiceTest, WithoutALoaderOrAPlayerLevelItLogsAndSettlesNothing) {
  // Without a loader there is no event to wait for, so the warning comes at the start. With a
  // loader but no player level, the load below runs into the missing level.
  controller.Start(nullptr, nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "finds no SceneLoader"));
  controller.Start(&loader, nullptr);
  LoadLocation();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no player level"));
  EXPECT_EQ(Record(), "<none>");
}

// Bonuses are told apart by address, so these four are distinct although they are equal in
// content. An index outside 0 to 2 gives null.
TEST(LevelModifiersLinePartTest, SlotsAreFoundByTheVerySameAsset) {
  LevelModifierBase first, second, rv, other;
  LevelModifiersLinePart line{&first, &second, &rv};
  EXPECT_EQ(line.GetModifierByIndex(0), &first);
  EXPECT_EQ(line.GetModifierByIndex(2), &rv);
  EXPECT_EQ(line.GetModifierByIndex(3), nullptr);
  EXPECT_EQ(line.GetModifierByIndex(-1), nullptr);
  EXPECT_EQ(line.GetModifierIndex(&second), 1);
  EXPECT_EQ(line.GetModifierIndex(&rv), 2);
  // 0 is also the index of the first slot, so the index alone does not show that an asset is in
  // the line. HasModifier has to be asked for that.
  EXPECT_EQ(line.GetModifierIndex(&other), 0);
  EXPECT_TRUE(line.HasModifier(&rv));
  EXPECT_FALSE(line.HasModifier(&other));
  EXPECT_FALSE(line.HasModifier(nullptr));
}

}  // namespace
}  // namespace GameStatsTests
