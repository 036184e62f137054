/*
 * Checks how upgrade entries are looked up by level and style, and in what order a room, its stuff
 * builder and its upgradable stuff report building. RoomTest assembles one of each, and Record
 * subscribes to their events so that one list holds the sequence to compare. Saved state has to be
 * in place before ManualStart, which reports what was built earlier; building during play needs
 * time moved on with Advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "test_support/WorldFixture.h"

using namespace Core;
using Engine::GameObject;
using Engine::Ptr;

namespace {

struct Entry : ISupportUpgradableStyle {
  Entry(StyleType s, int id) : style(s), id(id) {}
  StyleType StyleKey() const override { return style; }
  StyleType style;
  int id;
};

struct LookupCase {
  int level;
  StyleType style;
  int expected;  // entry id, 0 for none
};

class UpgradableNodeTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(UpgradableNodeTest, FirstNodeOfTheLevelThenFirstMatchingEntry) {
  auto e = [](StyleType s, int id) { return std::make_shared<Entry>(s, id); };
  const std::vector<UpgradableNode<Entry>> nodes = {
      UpgradableNode<Entry>(1, {e(StyleType::Style_2, 12), e(StyleType::None, 10), e(StyleType::Style_1, 11)}),
      UpgradableNode<Entry>(2, {e(StyleType::Style_1, 21)}),
      UpgradableNode<Entry>(2, {e(StyleType::Style_2, 99)}),  // a later node of the same level is never read
  };
  auto found = UpgradableNode<Entry>::GetUpgradableNode(nodes, GetParam().level, GetParam().style);
  EXPECT_EQ(found ? found->id : 0, GetParam().expected);
}

// At level 1, Style_1 finds 10 and not 11, because the None entry matches any style and is listed
// earlier, while Style_2 finds 12, which is listed before both. Level 2 with Style_2 finds
// nothing: the first node of that level has no such entry and the search ends there.
INSTANTIATE_TEST_SUITE_P(Table, UpgradableNodeTest,
                         ::testing::Values(LookupCase{1, StyleType::Style_2, 12}, LookupCase{1, StyleType::Style_1, 10},
                                           LookupCase{1, StyleType::Style_3, 10}, LookupCase{2, StyleType::Style_1, 21},
                                           LookupCase{2, StyleType::Style_2, 0}, LookupCase{3, StyleType::Style_1, 0}));

class RoomTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto go = GameObject::Create("Room");
    room = go->AddComponent<Room>();
    room->builder = GameObject::Create("Builder")->AddComponent<RoomBuilder>();
    auto b = GameObject::Create("Tables")->AddComponent<StuffBuilder>();
    b->isAutoBuildOnRoomBuilded = true;
    b->roomBuildStage = RoomBuildStage::Complete;
    room->stuffBuilders = {b};
    auto s = GameObject::Create("Counter")->AddComponent<UpgradableStuff>();
    for (int level = 1; level <= 2; ++level) {
      auto u = std::make_shared<StuffUpgrade>();
      u->level = level;
      // The third number differs for each level and style (1 and 10, then 2 and 20), so the value
      // reported on completion shows which settings were used.
      u->settings = {StuffSettings{StyleType::Style_1, 10, level, nullptr},
                     StuffSettings{StyleType::Style_2, 20, level * 10, nullptr}};
      s->upgrades.push_back(u);
    }
    room->upgradableStuff = {s};
    // Must come last: it dereferences the builder, the first stuff builder and the first
    // upgradable stuff.
    Record();
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler captures this. Left in
    // place, it would run on a dangling pointer when a room in a later test completes.
    Room::OnBuildComplete_static.RemoveAll(room.get());
    WorldTest::TearDown();
  }
  void Record() {
    auto* builder = room->builder.get();
    builder->OnBuildImmediately().Add([this](IBuildedCallbackOwner*) { events.push_back("room immediately"); });
    builder->OnBuildComplete().Add([this](IBuildedCallbackOwner*) { events.push_back("room complete"); });
    auto* b = room->stuffBuilders[0].get();
    b->OnBuildImmediately().Add([this](IBuildedCallbackOwner*) { events.push_back("stuff builder immediately"); });
    b->OnBuildComplete().Add([this](IBuildedCallbackOwner*) { events.push_back("stuff builder complete"); });
    auto* s = room->upgradableStuff[0].get();
    s->onStuffDisplayed.Add([this](bool shown) { events.push_back(shown ? "displayed" : "not displayed"); });
    s->onVisualChanged.Add([this](StyleType style) { events.push_back("visual " + std::to_string(static_cast<int>(style))); });
    s->onUpgradeStart.Add([this] { events.push_back("upgrade start"); });
    s->onUpgradeComplete.Add([this](int stars) { events.push_back("upgrade complete " + std::to_string(stars)); });
    s->OnBuildImmediately().Add([this](IBuildedCallbackOwner*) { events.push_back("stuff immediately"); });
    s->OnBuildComplete().Add([this](IBuildedCallbackOwner*) { events.push_back("stuff complete"); });
    // Registered with the room as owner, the key by which TearDown removes it.
    Room::OnBuildComplete_static.Add([this](Room*) { events.push_back("any room complete"); }, room.get());
  }

  Ptr<Room> room;
  std::vector<std::string> events;
};

TEST_F(RoomTest, BuiltInAnEarlierRunReportsEverythingWhileStarting) {
  room->saveData.isUnlocked = true;
  room->stuffBuilders[0]->isBuilded = true;
  room->upgradableStuff[0]->saveData = {2, StyleType::Style_2};
  room->ManualStart();
  // The four events arrive inside ManualStart, with no time advanced. The complete events stay
  // silent, as they belong to building during play.
  EXPECT_EQ(events, (std::vector<std::string>{"room immediately", "stuff builder immediately", "displayed", "stuff immediately"}));
  EXPECT_EQ(room->upgradableStuff[0]->CurrentSettings()->income, 20u);
  EXPECT_TRUE(room->upgradableStuff[0]->IsBuilded());
}

TEST_F(RoomTest, BuildingDuringPlayCompletesAfterTheWallsThenAutoBuildsItsContent) {
  room->upgradableStuff[0]->isAutoBuildWithRoom = true;
  room->ManualStart();
  EXPECT_EQ(events, (std::vector<std::string>{"not displayed"}));
  events.clear();
  room->StartBuilding();
  EXPECT_TRUE(events.empty());
  Advance(2.1);
  // The upgrade is only started here: the visual is a preview in the saved Style_1, and
  // CompleteUpgrade still has to be called with the chosen style.
  EXPECT_EQ(events, (std::vector<std::string>{"room complete", "any room complete", "stuff builder complete", "visual 1",
                                              "upgrade start"}));
  events.clear();
  room->upgradableStuff[0]->CompleteUpgrade(StyleType::Style_2);
  // The level went from 0 to 1, and 10 is the third number of level 1 in Style_2.
  EXPECT_EQ(events, (std::vector<std::string>{"visual 2", "displayed", "upgrade complete 10", "stuff complete"}));
  EXPECT_EQ(room->upgradableStuff[0]->saveData.level, 1);
  EXPECT_FALSE(room->upgradableStuff[0]->IsUpgradeProceed());
}

TEST_F(RoomTest, UpgradePreviewsTheRemoteDefaultStyleAndKeepsTheSavedOne) {
  using UX = ::Infrastructure::Services::UserExperienceData;
  auto& s = room->upgradableStuff[0];
  // 2 is a style and is previewed; 9 is not, so the saved Style_1 is shown and a warning is
  // logged.
  for (int remote : {2, 9}) {
    UX ux;
    ux.remoteData.defaultSelectedVisualStyle = remote;
    UX::Instance = &ux;
    events.clear();
    s->StartUpgrade();
    EXPECT_EQ(events.front(), remote == 2 ? "visual 2" : "visual 1");
    EXPECT_EQ(s->saveData.stuffStyle, StyleType::Style_1);
    // ux ends with this pass of the loop, so the static pointer is cleared first. The checks above
    // are EXPECT and not ASSERT, so a failed one still gets here.
    UX::Instance = nullptr;
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Remote default visual style 9 is not a style"));
}

TEST_F(RoomTest, DefaultLevelIsShownButNotCountedAsBuilt) {
  auto& s = room->upgradableStuff[0];
  s->defaultLevel = 2;
  s->Init();
  // Init raises the saved level from 0 to the default 2, yet IsBuilded stays false: a level above
  // 0 does not by itself mean built.
  EXPECT_EQ(s->saveData.level, 2);
  EXPECT_FALSE(s->IsBuilded());
  ASSERT_NE(s->CurrentSettings(), nullptr);
  EXPECT_EQ(s->CurrentSettings()->style, StyleType::Style_1);
}

}  // namespace
