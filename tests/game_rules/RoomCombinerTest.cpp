/*
 * Checks when a room's meshes are merged: at start for a room already unlocked, or when its build
 * animation ends, and only while RoomCombiner is enabled. The fixture wires a room, its builder,
 * two mesh combiners and one skipped mesh, and the tests read combineCount to see how often a
 * merge ran.
 */
#include <gtest/gtest.h>

#include "game/Core/Businesses/Room.h"
#include "game/Core/Optimizations/RoomCombiner.h"
#include "game/Core/Optimizations/SkippedByMeshCombiner.h"
#include "test_support/WorldFixture.h"

using Engine::GameObject;
using Engine::Ptr;

namespace {

class RoomCombinerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    roomGo = GameObject::Create("Room");
    // Kept inactive while it is wired, so the combiner wakes with its fields already set.
    roomGo->SetActive(false);
    room = roomGo->AddComponent<Core::Room>();
    auto builderGo = GameObject::Create("Builder");
    builderGo->transform()->SetParent(roomGo->transform(), false);
    room->builder = builderGo->AddComponent<Core::RoomBuilder>();
    for (auto* c : {&first, &second}) {
      auto go = GameObject::Create("Combiner");
      go->transform()->SetParent(roomGo->transform(), false);
      *c = go->AddComponent<MeshCombiner>();
    }
    auto skippedGo = GameObject::Create("Skipped");
    skippedGo->transform()->SetParent(roomGo->transform(), false);
    // An inactive child must still be found when the skipped meshes are gathered.
    skippedGo->SetActive(false);
    skippedFilter = skippedGo->AddComponent<Engine::MeshFilter>();
    skippedGo->AddComponent<SkippedByMeshCombiner>()->CollectMeshes();
    combiner = roomGo->AddComponent<RoomCombiner>();
    combiner->meshCombiners = {first, second};
    combiner->AddSkippedMeshesFromChildren();
    roomGo->SetActive(true);
  }

  Ptr<GameObject> roomGo;
  Ptr<Core::Room> room;
  Ptr<MeshCombiner> first, second;
  Ptr<Engine::MeshFilter> skippedFilter;
  Ptr<RoomCombiner> combiner;
};

TEST_F(RoomCombinerTest, RoomBuiltInAnEarlierRunMergesWhileTheLocationStarts) {
  room->saveData.isUnlocked = true;
  room->ManualStart();
  for (auto& c : {first, second}) {
    EXPECT_EQ(c->combineCount, 1);
    EXPECT_TRUE(c->createMultiMaterialMesh);
    EXPECT_TRUE(c->deactivateCombinedChildrenMeshRenderers);
    // The renderers of merged children go off, but their objects stay active.
    EXPECT_FALSE(c->deactivateCombinedChildren);
    EXPECT_TRUE(c->combineInactiveChildren);
    ASSERT_EQ(c->meshFiltersToSkip.size(), 1u);
    EXPECT_EQ(c->meshFiltersToSkip[0], skippedFilter);
  }
}

TEST_F(RoomCombinerTest, MergesWhenTheBuildAnimationEndsAndOnlyWhileEnabled) {
  room->ManualStart();  // locked: nothing to merge yet
  EXPECT_EQ(first->combineCount, 0);
  room->StartBuilding();
  EXPECT_EQ(first->combineCount, 0);
  Advance(2.5);
  EXPECT_EQ(first->combineCount, 1);
  EXPECT_EQ(second->combineCount, 1);

  combiner->SetEnabled(false);
  // Fired by hand to repeat the event without building again.
  room->builder->OnBuildComplete().Invoke(room->builder.get());
  EXPECT_EQ(first->combineCount, 1);
  combiner->SetEnabled(true);
  room->builder->OnBuildComplete().Invoke(room->builder.get());
  // Exactly one more merge: switching the component off and on does not leave two subscriptions.
  EXPECT_EQ(first->combineCount, 2);
}

}  // namespace
