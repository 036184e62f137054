/*
 * Drives a room through its building sequence in a simulated world and checks what appears, what
 * is saved and what is reported. Helpers assemble the room and its stuff builders in code; a test
 * then calls ManualStart, starts the building where it needs to, and lets game time run. Callbacks
 * append to one journal, events, so a single comparison covers content and order. Restart tests
 * replace the world with NewWorld while stored records and globalData stay, then rebuild the
 * objects under the same ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "ReadyInterstitials.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Room;
using Core::RoomBuildStage;
using Core::StuffBuilder;
using Engine::Ptr;
using Engine::Vector3;

class RoomTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    level = Engine::GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
  }
  Ptr<Engine::Transform> Piece(const std::string& name, Engine::Transform* parent, Vector3 at = Vector3(0.0f)) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
  }
  // A room with `floors` floor pieces, `walls` walls and one stuff piece.
  Ptr<Room> MakeRoom(const std::string& id, int floors, int walls) {
    auto go = Engine::GameObject::Create(id);
    auto room = go->AddComponent<Room>();
    room->saveData.uniqueID = id;
    auto builderGo = Engine::GameObject::Create("Builder");
    builderGo->transform()->SetParent(go->transform(), false);
    room->builder = builderGo->AddComponent<Core::RoomBuilder>();
    settings = std::make_unique<Core::RoomBuilderSettings>();
    settings->scaleMultiplier = Vector3(0.5f);
    settings->startOffset = Vector3(0.0f, 3.0f, 0.0f);
    room->builder->floorSettings = room->builder->wallsSettings = room->builder->stuffSettings =
        Ptr<Core::RoomBuilderSettings>(settings.get());
    for (int i = 0; i < floors; ++i) room->builder->floor.push_back(Piece("floor" + std::to_string(i), go->transform()));
    for (int i = 0; i < walls; ++i) room->builder->walls.push_back(Piece("wall" + std::to_string(i), go->transform()));
    room->builder->stuff.push_back(Piece("stuff", go->transform()));
    room->OnBuildComplete_static.Add([this](Room* r) { events.push_back("room built " + r->saveData.uniqueID); }, room.get());
    return room;
  }
  // The id is the room's id plus the number of builders so far, so room_3 gets room_3_stuff0, then
  // room_3_stuff1. A test that rebuilds a room after a restart must add its builders in the same
  // order, or each would read another's record.
  Ptr<StuffBuilder> Builder(Room& room, RoomBuildStage stage, bool automatic = true) {
    auto go = Engine::GameObject::Create("StuffBuilder");
    go->transform()->SetParent(room.transform(), false);
    auto b = go->AddComponent<StuffBuilder>();
    b->uniqueID = room.saveData.uniqueID + "_stuff" + std::to_string(room.stuffBuilders.size());
    b->isAutoBuildOnRoomBuilded = automatic;
    b->roomBuildStage = stage;
    b->levelController = level;
    b->starsCount = 4;
    b->objectsToShow = {Engine::GameObject::Create("new")};
    b->objectsToHide = {Engine::GameObject::Create("placeholder")};
    b->OnBuildComplete().Add([this, stage](Core::IBuildedCallbackOwner*) {
      events.push_back(std::string("stuff built at ") + (stage == RoomBuildStage::Start ? "start" : "complete"));
    });
    room.stuffBuilders.push_back(b);
    return b;
  }
  static bool Active(const Ptr<Engine::Transform>& t) { return t->gameObject()->activeSelf(); }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  std::unique_ptr<Core::RoomBuilderSettings> settings;
  Ptr<Core::Stars::PlayerLevelController> level;
  std::vector<std::string> events;
};

TEST_F(RoomTest, PiecesFlyInOneEveryNineteenHundredthsAndTheWallsCompleteTheRoom) {
  auto room = MakeRoom("room_1", 10, 2);
  room->ManualStart();
  const auto& floor = room->builder->floor;
  // ManualStart hides a locked room's pieces and leaves them in the starting pose: scale 1 x 0.5,
  // and local position zero plus the offset of 3 upwards.
  EXPECT_FALSE(Active(floor[0]));
  EXPECT_EQ(floor[0]->localScale(), Vector3(0.5f));
  EXPECT_EQ(floor[0]->localPosition(), Vector3(0.0f, 3.0f, 0.0f));
  room->StartBuilding();
  // The unlock is stored as building starts, before a piece has appeared, so a game closed during
  // the animation finds the room unlocked next time.
  EXPECT_EQ(store->GetString("room_1"), R"({"uniqueID":"room_1","isUnlocked":true})");
  // Floor: d = (2 - 0.1) / 10, piece k starts at 0.19 k. Stuff: one piece, d = 1.9, after a delay of
  // 0.8 x 2. Walls: two pieces, the sequence ends with the last scale at 1.9 + 0.3.
  struct Moment {
    double at;
    int floorStarted;
    bool stuffStarted, roomBuilt;
  };
  // Counting k from 1, the piece at index 0 appears at 0.19 s and the one at index 9 at 1.90 s:
  // 1.80 s still shows nine, 1.98 s all ten. The room is reported near 2.2 s, without waiting for
  // the stuff, which appears at 1.6 + 1.9 = 3.5 s. Rows must stay in ascending time, since each
  // step advances by the difference from the row before.
  const Moment moments[] = {{0.10, 0, false, false}, {0.28, 1, false, false}, {0.47, 2, false, false},
                            {1.80, 9, false, false}, {1.98, 10, false, false}, {2.10, 10, false, false},
                            {2.30, 10, false, true},  {3.40, 10, false, true},  {3.60, 10, true, true}};
  double now = 0.0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    Advance(m.at - now);
    now = m.at;
    int started = 0;
    for (auto& p : floor) started += Active(p) ? 1 : 0;
    EXPECT_EQ(started, m.floorStarted);
    EXPECT_EQ(Active(room->builder->stuff[0]), m.stuffStarted);
    EXPECT_EQ(events.size(), m.roomBuilt ? 1u : 0u);
    if (m.at == 2.10) {
      EXPECT_EQ(floor[9]->localPosition(), Vector3(0.0f)) << "the last move ended at 2.0 s";
      EXPECT_NE(floor[9]->localScale(), Vector3(1.0f)) << "its scale runs until 2.2 s";
    }
  }
  EXPECT_EQ(floor[9]->localScale(), Vector3(1.0f));
}

// With no walls there is no wall sequence whose end could complete the room. The report must still
// come, within 3 s, but not from inside StartBuilding.
TEST_F(RoomTest, ARoomWithoutWallsStillCompletesAndGivesInputBack) {
  auto room = MakeRoom("room_2", 1, 0);
  room->ManualStart();
  room->StartBuilding();
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 3.0));
  EXPECT_EQ(events, (std::vector<std::string>{"room built room_2"}));
}

TEST_F(RoomTest, ACompletedRoomAsksForAnInterstitialBeforeItReportsEvenDuringALevelUp) {
  TestSupport::ReadyInterstitials ads;
  // The adverts write into the same journal as the room, which lets the last comparison prove that
  // the advert comes first.
  ASSERT_TRUE(ads.Start(*world, events));
  Core::Stars::LevelUpData table;
  table.levelsData = {{1, 3, 0, "one"}, {2, 10, 3, "two"}};
  level->SetLevelTable(&table);
  level->AddProgressToBuffer(5);
  // Without a level-up in progress the test could pass and not cover its case.
  ASSERT_TRUE(level->IsLevelUpProceed());
  auto room = MakeRoom("room_3", 1, 1);
  room->ManualStart();
  room->StartBuilding();
  // A single wall ends its sequence at about 1.9 + 0.3 = 2.2 s, so 1.0 s is well inside the build.
  Advance(1.0);
  EXPECT_TRUE(events.empty()) << "no advert while building";
  ASSERT_TRUE(RunUntil([&] { return events.size() >= 2; }, 3.0));
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial", "room built room_3"}));
}

// Three runs share one store: the first stops right after StartBuilding, the second catches up,
// the third has nothing left to do. The Start builder builds inside StartBuilding, with no time
// passing; the Complete one needs the room's completion, which the first run never reaches.
TEST_F(RoomTest, FollowersBuildAtTheirStageAndARoomClosedWhileBuildingCatchesUpAtItsNextStart) {
  {
    auto room = MakeRoom("room_3", 1, 1);
    auto atStart = Builder(*room, RoomBuildStage::Start);
    Builder(*room, RoomBuildStage::Complete);
    room->ManualStart();
    room->StartBuilding();
    EXPECT_EQ(events, (std::vector<std::string>{"stuff built at start"}));
    EXPECT_EQ(store->GetString("room_3_stuff0"), R"({"isBuilt":true})");
    EXPECT_EQ(globalData.saveData->savedStars.value(), 4) << "an automatic build's stars wait in the buffer";
  }
  // The game closes mid-build: the completion never ran.
  NewWorld();
  locator.Init();
  locator.Register(&globalData);
  events.clear();
  auto room = MakeRoom("room_3", 1, 1);
  auto atStart = Builder(*room, RoomBuildStage::Start);
  auto atComplete = Builder(*room, RoomBuildStage::Complete);
  room->ManualStart();
  EXPECT_TRUE(room->IsUnlocked());
  // Only the missing stage is built here. The Start builder has its isBuilt record from the first
  // run and is restored without reporting a build again.
  EXPECT_EQ(events, (std::vector<std::string>{"stuff built at complete"}));
  EXPECT_TRUE(atComplete->IsBuilded());
  EXPECT_TRUE(Active(room->builder->floor[0]));
  events.clear();
  NewWorld();
  locator.Init();
  locator.Register(&globalData);
  auto again = MakeRoom("room_3", 1, 1);
  Builder(*again, RoomBuildStage::Start);
  Builder(*again, RoomBuildStage::Complete);
  again->ManualStart();
  EXPECT_TRUE(events.empty()) << "nothing is left to catch up";
}

TEST_F(RoomTest, APaidStuffBuilderSavesCreditsItsStarsAndShowsItsObjectsAtTheNextStart) {
  auto room = MakeRoom("room_4", 1, 1);
  room->saveData.isUnlocked = true;
  auto paid = Builder(*room, RoomBuildStage::None, false);
  room->ManualStart();
  EXPECT_TRUE(paid->objectsToHide[0]->activeSelf()) << "an unlocked room shows the placeholder of an unbuilt builder";
  EXPECT_FALSE(paid->objectsToShow[0]->activeSelf());
  // Saving, crediting the stars and showing the new object happen within this call; the
  // placeholder is given half a second to go.
  paid->Build();
  EXPECT_EQ(store->GetString("room_4_stuff0"), R"({"isBuilt":true})");
  EXPECT_EQ(globalData.saveData->savedStars.value(), 4);
  EXPECT_TRUE(paid->objectsToShow[0]->activeSelf());
  Advance(0.5);
  EXPECT_FALSE(paid->objectsToHide[0]->activeSelf());

  NewWorld();
  locator.Init();
  locator.Register(&globalData);
  // Both passes find the builder's isBuilt record from the first run; only the room's own record
  // differs.
  for (bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked);
    store->SetString("room_4", unlocked ? R"({"uniqueID":"room_4","isUnlocked":true})" : R"({"isUnlocked":false})");
    events.clear();
    auto reloaded = MakeRoom("room_4", 1, 1);
    // The id is taken from the room before ManualStart, so it is room_4_stuff0 in both passes,
    // although the locked record carries no uniqueID.
    auto builder = Builder(*reloaded, RoomBuildStage::None, false);
    int immediately = 0;
    builder->OnBuildImmediately().Add([&](Core::IBuildedCallbackOwner*) { ++immediately; });
    // Set active by hand, so that the last check can tell a placeholder left alone from one hidden
    // by the start.
    builder->objectsToHide[0]->SetActive(true);
    reloaded->ManualStart();
    EXPECT_EQ(immediately, 1);
    EXPECT_TRUE(builder->objectsToShow[0]->activeSelf());
    EXPECT_EQ(builder->objectsToHide[0]->activeSelf(), !unlocked) << "a locked room leaves its placeholders as authored";
  }
}

TEST_F(RoomTest, SharedPiecesFollowTheNeighbourAsLoadedAndTheControllerHidesBeforeAnyRoomStarts) {
  store->SetString("left", R"({"uniqueID":"left","isUnlocked":true})");
  store->SetString("right", R"({"uniqueID":"right","isUnlocked":true})");
  auto left = MakeRoom("left", 1, 1);
  auto right = MakeRoom("right", 1, 1);
  auto wallBetween = Piece("wall between", left->transform());
  auto arch = Piece("arch", left->transform());
  // Only the left room holds the link, so the shared pieces depend on what it finds in the right
  // room when it starts.
  left->builder->connectedRooms.push_back({right, {wallBetween}, {arch}});
  auto controller = Engine::GameObject::Create("Rooms")->AddComponent<Core::Businesses::RoomsController>();
  controller->rooms = {left, right};
  controller->ManualStart();
  EXPECT_FALSE(Active(arch)) << "the right room was still locked when the left one started";
  EXPECT_FALSE(Active(wallBetween));
  // In this pass the right room has its stored unlock by the time the left one looks, so the arch
  // appears. The wall is hidden in both orders.
  controller->rooms = {right, left};
  controller->ManualStart();
  EXPECT_TRUE(Active(arch));
  EXPECT_FALSE(Active(wallBetween));
}

}  // namespace
