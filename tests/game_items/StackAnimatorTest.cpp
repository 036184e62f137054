// The swaying pile and the holder's companions: trailing and spring-back of the bones, the update
// kinds, rest heights from the length curve and from the items' heights, chains longer than the
// authored one, the marker's icon and the relayed hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemHolderIconChanger.h"
#include "game/Core/InteractableItems/ItemHolderInspectorCallbackHelper.h"
#include "game/Core/InteractableItems/ItemHolderStackAnimatorHelper.h"
#include "game/Core/InteractableItems/ItemMarker.h"
#include "game/Core/InteractableItems/StackAnimator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemHolderIconChanger;
using Core::InteractableItems::ItemHolderInspectorCallbackHelper;
using Core::InteractableItems::ItemHolderStackAnimatorHelper;
using Core::InteractableItems::ItemMarker;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::StackAnimator;
using Core::InteractableItems::Items::Item;
using Engine::AnimationCurve;
using Engine::Ptr;
using Engine::Vector3;

// Tolerance for positions the animator should hold or reach in one run. Piles that must first
// spring back over many frames are compared at 1e-3 instead, since they only approach their rest.
constexpr float kNear = 1e-4f;

// Builds piles for the tests and, through HolderCompanionsTest, for the holder's companions.
// `root` and `bones` describe the latest pile only, as each Pile call overwrites them, so a test
// that builds several must finish with one and destroy it before asking for the next.
class StackAnimatorTest : public TestSupport::WorldTest {
 protected:
  // A pile root with `cells` cells 0.5 m apart and an animator over all of them, built inactive,
  // set up by `setup`, then woken.
  template <class Setup>
  Ptr<StackAnimator> Pile(int cells, Setup setup) {
    root = Engine::GameObject::Create("Pile");
    // The object stays asleep while it is put together. The animator makes its per-bone entries
    // when it wakes, so the chain, the curves and the update kind must be in place by then.
    root->SetActive(false);
    // Tests that loop over cases call Pile repeatedly. Without this the new chain would begin with
    // bones of the pile just destroyed.
    bones.clear();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create("b" + std::to_string(i));
      cell->transform()->SetParent(root->transform(), false);
      cell->transform()->SetLocalPosition(Vector3(0.0f, 0.5f * static_cast<float>(i), 0.0f));
      bones.emplace_back(cell->transform());
    }
    auto animator = root->AddComponent<StackAnimator>();
    animator->stackChain = bones;
    // A flat curve of 0.5 matches the spacing of the cells, so the computed rests equal the
    // authored positions: bone 2 rests at 0.5 + 0.5 = 1.0. A test that needs other gaps replaces
    // the curve in `setup`, which runs after this line.
    animator->lengthMulCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    setup(*animator);
    root->SetActive(true);
    return animator;
  }
  Ptr<StackAnimator> Pile(int cells) {
    return Pile(cells, [](StackAnimator&) {});
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, float within = kNear) {
    EXPECT_NEAR(a.x, b.x, within);
    EXPECT_NEAR(a.y, b.y, within);
    EXPECT_NEAR(a.z, b.z, within);
  }

  Ptr<Engine::GameObject> root;
  std::vector<Ptr<Engine::Transform>> bones;
};

// With the root never moving there is nothing to trail, so thirty frames of updates must add no
// drift and no tilt.
TEST_F(StackAnimatorTest, APileStandingStillKeepsEveryBoneAtItsRestPositionUpright) {
  auto animator = Pile(3);
  ASSERT_EQ(animator->stackChainPartsData.size(), 3u) << "one entry per authored bone";
  Step(30);
  for (int i = 0; i < 3; ++i) {
    ExpectNear(bones[i]->localPosition(), Vector3(0.0f, 0.5f * static_cast<float>(i), 0.0f));
    ExpectNear(bones[i]->up(), Engine::Vec3::up);
  }
}

TEST_F(StackAnimatorTest, RestHeightsFollowTheLengthCurveAboveTheBottomBone) {
  // Gaps read at i / N: 0.25 above the bottom, then 0.75.
  auto animator = Pile(3, [](StackAnimator& a) { a.lengthMulCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.125f); });
  // The live bottom bone is lifted off its rest to show that rests are stacked on the stored start
  // position, not on where the bone is now. Bone 1 must rest at 0.375, not at 0.575.
  bones[0]->SetLocalPosition(Vector3(0.0f, 0.2f, 0.0f));
  animator->ManualUpdate();
  EXPECT_FLOAT_EQ(animator->stackChainPartsData[0].startLocalPosition.y, 0.0f) << "the bottom's rest never changes";
  // The curve is 1.125 * t and N is 3, so the gap below bone 1 is 1.125 / 3 = 0.375 and the gap
  // below bone 2 is 1.125 * 2 / 3 = 0.75. Rests add up the gaps beneath them, which puts bone 2 at
  // 1.125.
  EXPECT_NEAR(animator->stackChainPartsData[1].startLocalPosition.y, 0.375f, 1e-5f);
  EXPECT_NEAR(animator->stackChainPartsData[2].startLocalPosition.y, 0.375f + 0.75f, 1e-5f);
  // The bones were authored at 0.5 and 1.0 and have to travel to the new rests, so they get
  // several seconds to settle.
  Advance(4.0);
  ExpectNear(bones[1]->localPosition(), Vector3(0.0f, 0.375f, 0.0f), 1e-3f);
  ExpectNear(bones[2]->localPosition(), Vector3(0.0f, 1.125f, 0.0f), 1e-3f);
}

// The pile's root jumps 1 m along x between two runs; a bone speed of one frame's worth moves each
// bone all the way to its target in the run, so each bone is left behind by its factor f.
TEST_F(StackAnimatorTest, EachBoneTrailsThePilesMotionByItsFactorAndSpringsBack) {
  struct Case {
    const char* name;
    // Low and high end of the trailing factor. The curve's value is mapped onto it as f = x + (y -
    // x) * curve(i / 10), so for 0.2 to 0.6 the top bone gets 0.2 + 0.4 * 0.9 = 0.56 and is left
    // at 0.44.
    Engine::Vector2 range;
    // Where the top bone of ten is left in x after the jump: 1 - f with f = curve(0.9).
    float topX;
  };
  for (const Case& c : {Case{"no trailing", {0.0f, 0.0f}, 1.0f}, Case{"full range", {0.0f, 1.0f}, 0.1f},
                        Case{"narrow range", {0.2f, 0.6f}, 1.0f - (0.2f + 0.4f * 0.9f)}}) {
    SCOPED_TRACE(c.name);
    auto animator = Pile(10, [&](StackAnimator& a) {
      // Kind 3 never runs by itself, which leaves the ManualUpdate below as the single run whose
      // result is measured.
      a.updateType = 3;
      // The identity curve makes a bone's factor simply its place in the chain: 0 for the bottom,
      // 0.9 for bone 9.
      a.stackCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
      a.minMaxStackCurve = c.range;
      a.boneMoveSpeed = 60.0f;
    });
    root->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // This frame passes without the pile running, so the manual run after it sees the whole 1 m
    // jump at once.
    Step();
    animator->ManualUpdate();
    EXPECT_NEAR(bones[9]->position().x, c.topX, kNear);
    // The curve is 0 at the bottom, which leaves only the low end of the range: with 0.2 the
    // bottom bone stops at 0.8.
    EXPECT_NEAR(bones[0]->position().x, 1.0f - c.range.x, kNear) << "the bottom trails by the range's low end";
    // Standing still afterwards, every bone comes back over the root, upright.
    animator->updateType = 0;
    // The kind takes effect on an animator that is already awake, so from here the ordinary frames
    // drive the spring-back.
    Advance(3.0);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(bones[i]->position().x, 1.0f, 1e-3f) << "bone " << i;
      EXPECT_NEAR(bones[i]->up().y, 1.0f, 1e-3f) << "bone " << i;
    }
    // The step lets the destruction take effect, so the old pile is gone before the next case
    // builds its own.
    Engine::Object::Destroy(root.get());
    Step();
  }
}

TEST_F(StackAnimatorTest, ALeaningBonePointsItsUpAxisAwayFromTheBoneBelow) {
  auto animator = Pile(2, [](StackAnimator& a) { a.updateType = 3; });
  bones[1]->SetLocalPosition(Vector3(0.5f, 0.5f, 0.0f));
  // The rest moves together with the bone, so the run has nothing to pull back and only the lean
  // is tested. The direction from the bottom bone is then (0.5, 0.5, 0), a tilt of 45 degrees.
  animator->stackChainPartsData[1].startLocalPosition = Vector3(0.5f, 0.5f, 0.0f);
  animator->ManualUpdate();
  ExpectNear(bones[1]->up(), Engine::Normalized(Vector3(0.5f, 0.5f, 0.0f)));
  // The bottom keeps its rotation.
  ExpectNear(bones[0]->up(), Engine::Vec3::up);
}

TEST_F(StackAnimatorTest, TheUpdateKindChoosesWhenThePileRunsAndAnUnknownKindNeverRuns) {
  for (int kind : {0, 1, 2, 3, -1}) {
    SCOPED_TRACE(kind);
    auto animator = Pile(3, [&](StackAnimator& a) {
      a.updateType = kind;
      // A constant 1 over the range 0 to 1 gives every bone the factor 1, the strongest trailing.
      // A pile that runs at all therefore shows a local x other than 0 after the root has moved.
      a.stackCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
      a.minMaxStackCurve = Engine::Vector2(0.0f, 1.0f);
    });
    root->transform()->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    Advance(0.1);
    const bool animated = bones[2]->localPosition().x != 0.0f;
    // Kinds 0, 1 and 2 are driven by the engine's updates. Kind 3 waits for ManualUpdate, which
    // this test never calls, and -1 matches no update, so both piles ride along rigidly with the
    // root.
    EXPECT_EQ(animated, kind >= 0 && kind <= 2);
    Engine::Object::Destroy(root.get());
    Step();
  }
}

// Waking, a manual run and ordinary frames must all cope with having no bottom bone to start from.
TEST_F(StackAnimatorTest, AnAnimatorWithAnEmptyChainDoesNothing) {
  auto animator = Pile(0);
  EXPECT_TRUE(animator->stackChainPartsData.empty());
  animator->ManualUpdate();
  Step(5);
  EXPECT_TRUE(animator->stackChainPartsData.empty());
}

TEST_F(StackAnimatorTest, ANewChainOrderGivesTheEntriesNewBonesAndKeepsTheirRestAndLastPositions) {
  auto animator = Pile(3, [](StackAnimator& a) { a.updateType = 3; });
  const std::vector<Ptr<Engine::Transform>> swapped{bones[1], bones[0], bones[2]};
  // The entries belong to places in the pile, not to bones. Swapping the two lowest bones changes
  // only who fills each place: entry 0 keeps its rest of 0 and entry 1 its last position of 0.5,
  // although bones[0] now sits in it.
  animator->ChangeChainOrder(swapped);
  EXPECT_EQ(animator->stackChain, swapped);
  EXPECT_EQ(animator->stackChainPartsData[0].bone, bones[1]);
  EXPECT_EQ(animator->stackChainPartsData[1].bone, bones[0]);
  EXPECT_FLOAT_EQ(animator->stackChainPartsData[0].startLocalPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(animator->stackChainPartsData[1].calculatedLastPosition.y, 0.5f);
}

// The hero's stack grows with its carrying stat: its holder then lists more cells than the
// animator was authored with.
TEST_F(StackAnimatorTest, AChainLongerThanTheAuthoredOneGivesBonesOnlyToTheAuthoredEntries) {
  auto animator = Pile(2, [](StackAnimator& a) { a.updateType = 0; });
  std::vector<Ptr<Engine::Transform>> grown = bones;
  for (int i = 2; i < 6; ++i) {
    auto cell = Engine::GameObject::Create("extra" + std::to_string(i));
    cell->transform()->SetParent(root->transform(), false);
    // No gap of the curve leads to this height: at 0.5 a cell, index 5 would rest at 2.5. Any
    // animation of an extra cell would thus show as a change from 3.0.
    cell->transform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
    grown.emplace_back(cell->transform());
  }
  animator->ChangeChainOrder(grown);
  EXPECT_EQ(animator->stackChain.size(), 6u);
  // `stackChain` takes the whole new list while the entries keep their count from waking, so the
  // two sizes may differ and an index into one need not exist in the other.
  ASSERT_EQ(animator->stackChainPartsData.size(), 2u) << "no entries are made for the extra cells";
  EXPECT_EQ(animator->stackChainPartsData[1].bone, bones[1]);
  root->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
  Step(10);
  // An extra cell is not animated.
  ExpectNear(grown[5]->localPosition(), Vector3(0.0f, 3.0f, 0.0f));
  // A shorter list afterwards reassigns only its own indices.
  animator->ChangeChainOrder({bones[1]});
  // Entry 1 got no new bone from the one-element list and still has bones[1], so both entries now
  // name the same bone.
  EXPECT_EQ(animator->stackChainPartsData[0].bone, bones[1]);
  EXPECT_EQ(animator->stackChainPartsData[1].bone, bones[1]);
}

TEST_F(StackAnimatorTest, ABoneDestroyedUnderTheAnimatorIsPassedOver) {
  auto animator = Pile(3);
  Engine::Object::Destroy(bones[1]->gameObject());
  root->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
  Step(10);
  // The bone above the missing one still rests two gaps up, 0.5 + 0.5, because the heights are
  // summed by index and the lost place keeps its gap.
  EXPECT_NEAR(bones[2]->localPosition().y, 1.0f, 1e-3f);
}

// ---- The holder's companions ---------------------------------------------------------------------

class HolderCompanionsTest : public StackAnimatorTest {
 protected:
  // A holder of `cells` cells 1 m apart in y on an inactive object; the caller adds companions
  // and wakes it.
  Ptr<ItemHolder> Holder(int cells) {
    holderObject = Engine::GameObject::Create("Holder");
    // Kept asleep so that companions and their references can be added first. Each test wakes the
    // holder itself once it is complete.
    holderObject->SetActive(false);
    auto holder = holderObject->AddComponent<ItemHolder>();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create("c" + std::to_string(i));
      cell->transform()->SetParent(holderObject->transform(), false);
      cell->transform()->SetLocalPosition(Vector3(0.0f, static_cast<float>(i), 0.0f));
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    return holder;
  }
  // An item `height` tall of a kind with the given icon.
  Ptr<Item> Make(const std::string& name, float height, ItemData* data = nullptr) {
    auto go = Engine::GameObject::Create(name);
    auto item = go->AddComponent<Item>();
    auto bounds = Engine::GameObject::Create(name + "_bounds");
    bounds->transform()->SetParent(go->transform(), false);
    // The y scale of this child is what gives the item its height for the pile, so `height` has to
    // go here and not on the item's own transform.
    bounds->transform()->SetLocalScale(Vector3(1.0f, height, 1.0f));
    item->bounds = bounds->transform();
    item->SetItemData(data);
    item->Init();
    return item;
  }
  // Goes through both stages of an arrival: AddItem raises the added events, and the second call
  // reports the item as available, without waiting for any flight into the cell.
  static void AddAndLand(ItemHolderBase& holder, Item* item) {
    holder.AddItem(item);
    holder.InvokeOnItemAvailable(item);
  }

  Ptr<Engine::GameObject> holderObject;
  // Outlive the world's items.
  ItemData kinds[4];
};

TEST_F(HolderCompanionsTest, ThePileRestsAtTheHeightsOfItsItemsAndAnEmptyCellCountsOne) {
  auto holder = Holder(4);
  auto animator = holderObject->AddComponent<StackAnimator>();
  // One bone per cell, in slot order, so that entry i of the pile and slot i of the holder mean
  // the same place.
  for (const auto& cell : holder->slots) animator->stackChain.emplace_back(cell->transform());
  animator->updateType = 3;
  auto helper = holderObject->AddComponent<ItemHolderStackAnimatorHelper>();
  // Called by hand to fill in the helper's references to the animator and the holder, which the
  // assertions after waking confirm.
  helper->OnValidate();
  holderObject->SetActive(true);
  ASSERT_EQ(helper->starckAnimator, animator);
  ASSERT_EQ(helper->itemsHolderBase.get(), holder.get());

  AddAndLand(*holder, Make("low", 0.5f).get());
  auto tall = Make("tall", 0.8f);
  AddAndLand(*holder, tall.get());
  animator->ManualUpdate();
  // Measured from the bottom's rest, so the checks depend only on the gaps between the cells.
  auto restAboveBottom = [&](int i) {
    return animator->stackChainPartsData[i].startLocalPosition.y - animator->stackChainPartsData[0].startLocalPosition.y;
  };
  EXPECT_FLOAT_EQ(restAboveBottom(1), 0.5f);
  // Each gap is the height of the item in the cell below: 0.5, then 0.5 + 0.8 = 1.3, then 1 more
  // for the empty third cell.
  EXPECT_FLOAT_EQ(restAboveBottom(2), 1.3f);
  EXPECT_FLOAT_EQ(restAboveBottom(3), 2.3f);
  const auto& keys = animator->LengthMulCurve().keys();
  ASSERT_EQ(keys.size(), 5u) << "the constant's two keys and one per cell but the last, which meets the end";
  EXPECT_EQ(keys[1].weightedMode, Engine::WeightedMode::Both);
  EXPECT_FLOAT_EQ(keys[1].inTangent, 0.0f);

  // A leaving item is recomputed at once: the second cell now counts 1.
  holder->RemoveItem(tall.get());
  animator->ManualUpdate();
  EXPECT_FLOAT_EQ(restAboveBottom(2), 1.5f);

  // Unsubscribed once destroyed.
  Engine::Object::Destroy(helper.get());
  Step();
  AddAndLand(*holder, Make("late", 0.25f).get());
  // Bone 2 reads its gap at 2 / 4 = 0.5, the key that stands for the second cell. A helper still
  // listening would have set it to the new item's 0.25; it stays at the 1 that the empty cell got
  // before.
  EXPECT_FLOAT_EQ(animator->LengthMulCurve().Evaluate(0.5f), 1.0f);
}

TEST_F(HolderCompanionsTest, TheMarkerShowsTheIconOfTheLastItemInMapOrder) {
  auto holder = Holder(4);
  auto markerObject = Engine::GameObject::Create("Marker");
  auto renderer = markerObject->AddComponent<Engine::SpriteRenderer>();
  auto marker = markerObject->AddComponent<ItemMarker>();
  marker->OnValidate();
  auto authored = Engine::Rendering::Sprite::Create("authored", Engine::Rect(0, 0, 1, 1));
  renderer->sprite = authored;
  auto changer = holderObject->AddComponent<ItemHolderIconChanger>();
  changer->controllItemMarker = marker;
  holderObject->SetActive(true);
  Step();
  EXPECT_EQ(renderer->sprite, authored) << "an empty holder leaves the icon";

  ItemData &a = kinds[0], &b = kinds[1], &c = kinds[2], &d = kinds[3];
  for (int i = 0; i < 4; ++i)
    kinds[i].icon = Engine::Rendering::Sprite::Create(std::string(1, static_cast<char>('a' + i)), Engine::Rect(0, 0, 1, 1));
  // Items are only added here, never reported as available, so the icon has to follow the added
  // event itself.
  holder->AddItem(Make("A", 1.0f, &a).get());
  auto itemB = Make("B", 1.0f, &b);
  holder->AddItem(itemB.get());
  holder->AddItem(Make("C", 1.0f, &c).get());
  EXPECT_EQ(renderer->sprite, c.icon);
  // The newest item takes the middle place that B left; C stays last.
  holder->RemoveItem(itemB.get(), false);
  holder->AddItem(Make("D", 1.0f, &d).get());
  // D is the newest item but C holds the later place, so a rule of showing the latest arrival
  // would fail here.
  EXPECT_EQ(renderer->sprite, c.icon);
}

TEST_F(HolderCompanionsTest, TheCallbackHelperRelaysEveryHolderEventWithTheHolderAndTheItem) {
  auto holder = Holder(2);
  auto helper = holderObject->AddComponent<ItemHolderInspectorCallbackHelper>();
  holderObject->SetActive(true);
  std::string log;
  auto write = [&](const char* what) {
    // `what` is copied because the parameter is gone once `write` returns, while the handlers live
    // on in the helper. The log and the holder outlast the handlers' use and are taken by
    // reference. A "?" in an entry means the event named another holder.
    return [&, what](ItemHolderBase* from, Item* item) {
      log += std::string(log.empty() ? "" : " ") + what + ":" + (from == holder.get() ? "" : "?") + item->gameObject()->name();
    };
  };
  helper->OnFirstItemAdded.Add(write("first"));
  helper->OnItemAdded.Add(write("added"));
  helper->OnItemAvailable.Add(write("available"));
  helper->OnItemRemoved.Add(write("removed"));
  helper->OnLastItemRemoved.Add(write("last"));
  auto one = Make("one", 1.0f), two = Make("two", 1.0f);
  AddAndLand(*holder, one.get());
  AddAndLand(*holder, two.get());
  holder->RemoveItem(one.get());
  holder->RemoveItem(two.get());
  // The order counts too: "first" follows the added event that filled an empty holder, and "last"
  // follows the removal that emptied it. Neither appears for the items in between.
  EXPECT_EQ(log, "added:one first:one available:one added:two available:two removed:one removed:two last:two");

  log.clear();
  Engine::Object::Destroy(helper.get());
  Step();
  AddAndLand(*holder, one.get());
  EXPECT_EQ(log, "");
}

}  // namespace
