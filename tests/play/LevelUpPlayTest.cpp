// The real game from a fresh phone, straight into the hot dog truck, played by the autopilot through
// the joystick and taps only. The tables it pays send out stars that fly to the HUD counter; each
// landing credits one star of the saved buffer to the player's progress. The first level-up plays
// the hero's gesture and opens the choice window, whose first card the autopilot taps: the bonus
// shows in the hero's walking pace and in the saved records. Closed with stars in flight, the game
// credits them at the next start; closed while a later level's window waits, it gives that level
// its default bonus at the next start, and the bonus stays. The terrace's table, which comes with
// its room, keeps its stars the same way when the game closes as it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/anim/Animator.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "LevelChoiceRecords.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::Actors::CharacterAnimatorController;
using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Core::StatsSystem::LevelModifiers::LevelModifiersController;
using Core::UI::Providers::LevelUpsUIProvider;
using Svc::Service;

// One change of the saved progress, with the buffer saved beside it.
struct Landing {
  int progress;
  int buffered;
  bool operator==(const Landing&) const = default;
};

class LevelUpPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(21);
  }

  // A new game whose developer default is the truck.
  void NewGame() {
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    Boot();
  }
  // Closed and opened again on the same phone: back in the truck, where it was left.
  void Reopen() {
    world.reset();
    ResetProcess();
    NewWorld();
    Boot();
  }
  void Boot() {
    BootTo(LocationKey::H1_HotDog_Truck);
    ASSERT_FALSE(HasFatalFailure());
    hero = Service::Get<Svc::GameFactory>()->Player();
    bonuses = Service::Get<LevelModifiersController>();
    pace = hero->playerStats->defaultMoveSpeed;
    lastProgress = SavedProgress();
    ResetSpeed();
  }

  nlohmann::json Saved(const std::string& key) const { return SavedJson(*store, key); }
  int SavedProgress() const { return Saved("player_level_data").value("progress", 0); }
  int SavedStars() const { return Saved("SavedStars").value("currentValue", 0); }
  int SavedLevel() const { return Saved("PlayerLevel").value("currentValue", 1); }
  std::vector<std::pair<int, int>> Records() const { return LevelChoiceRecords(*store); }
  int SavedCopies(const LevelModifierBase& bonus) const { return SavedBonusCopies(*store, bonus); }
  bool LevelUpGestureFired() const {
    auto* animator = hero->AnimatorController();
    return animator && animator->animator && animator->animator->IsTriggerSet(CharacterAnimatorController::LevelUpHash);
  }

  // The hero's fastest pace over the ground since the last reset, frame by frame; a jump of more
  // than a metre is the hero being placed at a location's arrival, not a step.
  void NoteSpeed() {
    auto player = Service::Get<Svc::GameFactory>()->Player();
    if (!player) return;
    Engine::Vector3 at = player->transform()->position();
    at.y = 0.0f;
    const float step = lastAt ? Engine::Distance(at, *lastAt) : 0.0f;
    if (lastAt && step < 1.0f && Engine::Time::deltaTime() > 0.0f)
      topSpeed = std::max(topSpeed, step / Engine::Time::deltaTime());
    lastAt = at;
  }
  void ResetSpeed() {
    topSpeed = 0.0f;
    lastAt.reset();
  }

  // Lets the autopilot play until the condition holds, noting every change of the saved progress.
  bool Play(App::Autopilot& pilot, const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          pilot.Frame();
          NoteSpeed();
          if (const int progress = SavedProgress(); progress != lastProgress) {
            landings.push_back({progress, SavedStars()});
            lastProgress = progress;
          }
          return done();
        },
        maxSeconds);
  }

  Engine::Ptr<Core::Characters::Player::Hero> hero;
  LevelModifiersController* bonuses = nullptr;
  // The hero's walking speed before its stat.
  float pace = 0.0f;
  std::vector<Landing> landings;
  int lastProgress = 0;
  float topSpeed = 0.0f;
  std::optional<Engine::Vector3> lastAt;
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(LevelUpPlayTest, PaidTablesSendStarsThatRaiseTheLevelAndEveryLevelKeepsItsBonusAcrossRestarts) {
  NewGame();
  EXPECT_EQ(SavedProgress(), 0);
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_FALSE(LevelUpGestureFired());
  ASSERT_FALSE(bonuses->levelModifiersData.empty());
  const auto& firstLine = bonuses->levelModifiersData.front();
  LevelModifierBase* firstChoice = firstLine.firstModifier.get();
  ASSERT_TRUE(firstChoice && firstChoice->addToStat && firstChoice->modifierToAdd);

  // The truck, then the second table: its three stars go to the buffer and burst out of the table.
  int handed = 0;
  auto handedId = Infrastructure::GameStates::UIEventsProvider::OnStarMovedToUI().Add([&](Core::Stars::Star*) { ++handed; });
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [&] { return SavedStars() == 3; }, 300.0));
    EXPECT_EQ(SavedProgress(), 0) << "awarded stars wait in the buffer until they land";
    ASSERT_TRUE(Play(pilot, [&] { return StarsAbout() > 0; }, 2.0)) << "the stars burst out of the new table";

    // Each star reaching its point flies on to the HUD counter; each landing moves one star from
    // the buffer into the progress. The third ends the first level.
    const float speedBefore = firstChoice->addToStat->StatValue();
    const int copiesBefore = SavedCopies(*firstChoice);
    ASSERT_TRUE(Play(pilot, [&] { return SavedProgress() == 3; }, 10.0));
    EXPECT_EQ(handed, 3);
    EXPECT_EQ(landings, (std::vector<Landing>{{1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_TRUE(LevelUpGestureFired()) << "the hero plays its level-up gesture";
    ASSERT_TRUE(LevelUpsUIProvider::IsChoiceWindowShowed());
    const auto& window = *LevelUpsUIProvider::Instance->spawnedLevelUpModifierUI;
    EXPECT_EQ(window.Level(), 2);
    ASSERT_EQ(window.LevelModifiers().size(), 3u) << "the first line's three choices";
    EXPECT_EQ(window.LevelModifiers()[0].second, firstLine.firstModifier.get());
    EXPECT_EQ(window.LevelModifiers()[1].second, firstLine.secondModifier.get());
    EXPECT_EQ(window.LevelModifiers()[2].second, firstLine.rvModifier.get());
    EXPECT_TRUE(dynamic_cast<const Core::UI::RVLevelUpSelectBar*>(window.LevelModifiers()[2].first.get()))
        << "the rewarded choice is the video card";
    EXPECT_EQ(StarsAbout(), 0) << "landed stars are gone";

    // The player reads the cards, then taps the first: its bonus is applied, saved with its stat and
    // recorded for the level.
    EXPECT_NEAR(topSpeed, pace * speedBefore, 0.01f) << "the hero walked at its pace";
    const double opened = Engine::Time::time();
    // The stat's count plays out (hurried by the autopilot's taps) before the window hides.
    ASSERT_TRUE(Play(pilot, [] { return !LevelUpsUIProvider::IsChoiceWindowShowed(); }, 15.0));
    EXPECT_GE(Engine::Time::time() - opened, App::WindowTapper::kReadTime);
    const float bonus = 0.1f * firstChoice->addToStat->defaultStatValue;
    EXPECT_FLOAT_EQ(firstChoice->addToStat->StatValue(), speedBefore + bonus);
    EXPECT_FLOAT_EQ(hero->playerStats->MoveSpeed(), pace * (speedBefore + bonus));
    ResetSpeed();
    EXPECT_EQ(SavedCopies(*firstChoice), copiesBefore + 1);
    EXPECT_EQ(Records().back(), std::make_pair(1, 0)) << "level 2 is settled with its first choice";

    // The third table: its stars are buffered and on their way when the game closes after the
    // first landing.
    ASSERT_TRUE(Play(pilot, [&] { return SavedStars() == 3; }, 300.0));
    EXPECT_NEAR(topSpeed, pace * (speedBefore + bonus), 0.01f) << "the hero walks faster";
    ASSERT_TRUE(Play(pilot, [&] { return SavedProgress() == 4; }, 10.0));
    EXPECT_EQ(SavedStars(), 2);
    EXPECT_GT(StarsAbout(), 0) << "two stars are still in flight";
  }
  Infrastructure::GameStates::UIEventsProvider::OnStarMovedToUI().Remove(handedId);
  const float speedChosen = firstChoice->addToStat->StatValue();
  const auto recordsChosen = Records();

  // Opened again: the two stars still in the buffer are credited at the start, without a level-up.
  Reopen();
  firstChoice = bonuses->levelModifiersData.front().firstModifier.get();
  EXPECT_EQ(SavedProgress(), 6);
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_EQ(hero->LevelController()->CurrentLevel(), 2);
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_FLOAT_EQ(firstChoice->addToStat->StatValue(), speedChosen) << "the chosen bonus came back with its stat";
  EXPECT_EQ(Records(), recordsChosen);

  // The terrace and its table: their stars end level 3, and the game closes while its window waits.
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [] { return LevelUpsUIProvider::IsChoiceWindowShowed(); }, 600.0));
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(SavedProgress(), 9);
    EXPECT_EQ(LevelUpsUIProvider::Instance->spawnedLevelUpModifierUI->Level(), 3);
  }
  EXPECT_EQ(Records(), recordsChosen) << "level 3 is not settled while its window waits";
  const size_t defaultIndex = 2 % bonuses->defaultModifiersLine.size();
  LevelModifierBase* fallback = bonuses->defaultModifiersLine[defaultIndex].get();
  ASSERT_TRUE(fallback && bonuses->levelModifiersData.front().HasModifier(fallback));
  // Levels left without a pick get walking speed and a carrying slot in turn: level 3 walking speed.
  ASSERT_EQ(fallback->addToStat.get(), hero->playerStats->MoveSpeedStat());
  const float fallbackBefore = fallback->addToStat->StatValue();
  const int fallbackCopies = SavedCopies(*fallback);
  const int fallbackSlot = bonuses->levelModifiersData.front().GetModifierIndex(fallback);

  // Opened again: level 3 gets its default bonus, which is recorded and saved with its stat.
  Reopen();
  fallback = bonuses->defaultModifiersLine[defaultIndex].get();
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  auto settled = recordsChosen;
  settled.emplace_back(2, fallbackSlot);
  EXPECT_EQ(Records(), settled);
  const float defaultBonus = 0.1f * fallback->addToStat->defaultStatValue;
  EXPECT_FLOAT_EQ(fallback->addToStat->StatValue(), fallbackBefore + defaultBonus);
  EXPECT_EQ(SavedCopies(*fallback), fallbackCopies + 1);

  // The bonus stays: another start neither takes it back nor gives it twice.
  Reopen();
  fallback = bonuses->defaultModifiersLine[defaultIndex].get();
  EXPECT_EQ(Records(), settled);
  EXPECT_FLOAT_EQ(fallback->addToStat->StatValue(), fallbackBefore + defaultBonus);
  EXPECT_EQ(SavedCopies(*fallback), fallbackCopies + 1);
  EXPECT_EQ(hero->LevelController()->CurrentLevel(), 3);
  {
    App::Autopilot pilot(*world, quiet);
    const double until = Engine::Time::time() + 30.0;
    Play(pilot, [until] { return Engine::Time::time() >= until; }, 31.0);
    EXPECT_NEAR(topSpeed, pace * (fallbackBefore + defaultBonus), 0.01f)
        << "the hero walks with every bonus it has";
  }
}

TEST_F(LevelUpPlayTest, TheStarsOfATableBuiltWithItsRoomAreCountedWhenTheGameClosesAsItIsBuilt) {
  NewGame();
  auto terraceTableBuilt = [] {
    for (const auto& builder : Engine::FindObjectsOfType<Core::StuffBuilder>(true))
      if (builder->uniqueID == "H1_Table_4_Builder") return builder->IsBuilded();
    return false;
  };
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, terraceTableBuilt, 900.0));
  }
  // Closed at the very frame the terrace's table is built, its stars just leaving it: with the two
  // paid tables' stars they are all earned, landed or buffered.
  EXPECT_GT(StarsAbout(), 0) << "the table's stars are in flight";
  EXPECT_EQ(SavedProgress() + SavedStars(), 9);

  // Opened again: every star is counted, and the level they complete opens its window.
  Reopen();
  EXPECT_EQ(SavedProgress(), 9);
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_EQ(SavedLevel(), 3);
  EXPECT_EQ(hero->LevelController()->CurrentLevel(), 3);
  EXPECT_TRUE(RunUntil([] { return LevelUpsUIProvider::IsChoiceWindowShowed(); }, 5.0)) << "level 3 offers its choice";
}

}  // namespace
}  // namespace PlayTest
