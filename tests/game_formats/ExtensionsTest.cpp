/*
 * Exercises the free helper functions for numbers, vectors, rectangles, collections, random draws,
 * object hierarchies and tweens, mostly at their edges: empty input, bounds, ties and null. The
 * pure helpers run as plain tests, while the random, hierarchy and tween ones use a world fixture,
 * whose clock must be stepped before destruction or tween progress can be seen. Where a helper
 * reports an error, a log capture is opened before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/dotnet/Decimal.h"
#include "game/Extensions/ComponentExtensions.h"
#include "game/Extensions/Extensions.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Extensions/TweeningExtensions.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

// An empty behaviour that the hierarchy searches can look for.
struct Marker : Engine::Behaviour {};

TEST(NumberHelpers, Remaps) {
  using SimpleTypeExtentions::Remap;
  // The float form clamps to the new range: 5 is halfway through 0..10 and gives 150, while 15 and
  // -3 stop at 200 and 100. An empty source range gives the new minimum instead of dividing by
  // zero.
  EXPECT_FLOAT_EQ(Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  EXPECT_FLOAT_EQ(Remap(15.0f, 0.0f, 10.0f, 100.0f, 200.0f), 200.0f);
  EXPECT_FLOAT_EQ(Remap(-3.0f, 0.0f, 10.0f, 100.0f, 200.0f), 100.0f);
  EXPECT_FLOAT_EQ(Remap(5.0f, 3.0f, 3.0f, 100.0f, 200.0f), 100.0f);
  EXPECT_EQ(Remap(7, 0, 10, 0, 5), 3);  // 3.5 truncated
  // Unclamped, in decimal arithmetic.
  EXPECT_EQ(Remap(uint64_t{15}, uint64_t{0}, uint64_t{10}, uint64_t{100}, uint64_t{200}), 250u);
  // One third of 10 is 3.33, cut to 3.
  EXPECT_EQ(Remap(uint64_t{1}, uint64_t{0}, uint64_t{3}, uint64_t{0}, uint64_t{10}), 3u);
  EXPECT_EQ(Remap(0.5f, 0.0f, 1.0f, int64_t{-10}, int64_t{10}), 0);
  EXPECT_EQ(Remap(Engine::Decimal(3), Engine::Decimal(1), Engine::Decimal(5), Engine::Decimal(0), Engine::Decimal(2)),
            Engine::Decimal::FromDouble(1.0));

  // Both bounds count as inside, and they may be given in either order.
  EXPECT_TRUE(SimpleTypeExtentions::InRange(5, 10, 0));
  EXPECT_TRUE(SimpleTypeExtentions::InRange(10, 10, 0));
  EXPECT_FALSE(SimpleTypeExtentions::InRange(11, 0, 10));
  // The unsigned sum wraps: the largest value plus 2 is 1.
  EXPECT_EQ(SimpleTypeExtentions::Sum({UINT64_MAX, 2}), 1u);
}

TEST(NumberHelpers, RemapOfAnEmptyDecimalRangeLogsAndGivesNewMin) {
  Engine::LogCapture log;
  // The source range 3..3 has no width, so the result is the new minimum, 7, and the call leaves
  // one error in the log.
  EXPECT_EQ(SimpleTypeExtentions::Remap(uint64_t{5}, uint64_t{3}, uint64_t{3}, uint64_t{7}, uint64_t{9}), 7u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST(VectorHelpers, IndexesRoundingAndLayers) {
  // With length 5 and loop start 2, indexes past the end repeat 2, 3, 4. Index 7 gives 2 + (7 - 2)
  // % 3 = 4.
  const std::vector<std::pair<int, int>> cycled = {{4, 4}, {5, 2}, {6, 3}, {7, 4}, {8, 2}, {9, 3}};
  for (auto [index, expected] : cycled) EXPECT_EQ(Extensions::ToCycledIndex(index, 5, 2), expected) << index;
  EXPECT_EQ(Extensions::ToCycledIndex(7, 5), 2);

  // Halves round to the even neighbour, so 2.5 goes down to 2 and 3.5 goes up to 4.
  EXPECT_EQ(Extensions::RoundToInt(Engine::Vector2(2.5f, 3.5f)), Engine::Vector2Int(2, 4));
  EXPECT_EQ(Extensions::FloorToInt(Vector3(-0.5f, 1.5f, 2.0f)), Engine::Vector3Int(-1, 1, 2));
  EXPECT_EQ(Extensions::CeilToInt(Vector3(-0.5f, 1.5f, 2.0f)), Engine::Vector3Int(0, 2, 2));
  EXPECT_TRUE(Extensions::Contains(Engine::Vector2(1, 2), 2.0f));
  EXPECT_FALSE(Extensions::Contains(Engine::Vector2Int(1, 2), 3));
  EXPECT_FLOAT_EQ(Extensions::GetClosest({1.0f, 3.0f, 5.0f}, 4.0f), 3.0f);  // tie: the earlier

  // The result is the highest set bit: 6 is binary 110 and gives 2. An empty mask gives 31, the
  // same as a mask with the top bit set, so callers cannot tell the two apart.
  const std::vector<std::pair<int, int>> layers = {{1, 0}, {6, 2}, {0, 31}, {-1, 31}, {1 << 30, 30}};
  for (auto [mask, layer] : layers) EXPECT_EQ(Extensions::GetLayerNumber(mask), layer) << mask;
  EXPECT_TRUE(Extensions::Contains(Engine::LayerMask(6), 2));
  EXPECT_FALSE(Extensions::Contains(Engine::LayerMask(6), 0));
}

TEST(RectHelpers, CornersAndHalfOpenRectangles) {
  Engine::LogCapture log;
  const Engine::Rect rect(0, 0, 10, 5);
  std::vector<Vector3> corners(4);
  Extensions::GetLocalCorners(rect, &corners);
  // The corners run from the minimum corner up the left side, across and down the right. Callers
  // that index into them depend on this order.
  EXPECT_EQ(corners, (std::vector<Vector3>{{0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}}));
  std::vector<Vector3> small(3);
  Extensions::GetLocalCorners(rect, &small);
  Extensions::GetLocalCorners(rect, nullptr);
  // A list that is too short is left as it was, not partly filled.
  EXPECT_EQ(small, std::vector<Vector3>(3));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("Calling GetLocalCorners with an array that is null or has less than 4 elements."));

  // One point inside is enough. The minimum edges belong to the rectangle and the maximum edges do
  // not, so (10, 0) and (0, 5) both lie outside.
  EXPECT_TRUE(Extensions::Contains(rect, std::vector<Vector3>{{20, 0, 0}, {0, 0, 0}}));
  EXPECT_FALSE(Extensions::Contains(rect, std::vector<Vector3>{{10, 0, 0}, {0, 5, 0}}));
}

TEST(CollectionHelpers, SetsListsAndTexts) {
  std::unordered_set<int> set{1, 2};
  // The result is true only if every value was new. Here 2 was already present, yet 3 and 4 are
  // still added.
  EXPECT_FALSE(Extensions::AddRange(set, std::vector<int>{2, 3, 4}));
  EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Extensions::AddRange(set, std::vector<int>{5}));
  Extensions::RemoveAll(set, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(set, (std::unordered_set<int>{1, 3, 5}));

  std::array<int, 3> array{};
  Extensions::Populate(array, 7);
  EXPECT_EQ(array, (std::array<int, 3>{7, 7, 7}));
  EXPECT_EQ(Extensions::Print(std::vector<int>{1, 2, 3}), "[ 1, 2, 3 ]");

  int value = 9;
  EXPECT_TRUE(Extensions::TryGetValue(std::vector<int>{4, 5}, 1, value));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(Extensions::TryGetValue(std::vector<int>{4, 5}, 2, value));
  // A failed lookup overwrites the output with the default, so the earlier 5 does not survive.
  EXPECT_EQ(value, 0);
}

class RandomHelpers : public TestSupport::WorldTest {};

TEST_F(RandomHelpers, RangeWithoutSkipsTheExclusionEvenly) {
  struct Case {
    int exclusion;
    std::vector<int> values;
  };
  // Excluding 2 leaves four values, about 1000 draws each, give or take 150. The exclusions 5 and
  // 9 lie outside 0..4 and leave all five values, about 800 each, give or take 120.
  for (const Case& c : {Case{2, {0, 1, 3, 4}}, Case{5, {0, 1, 2, 3, 4}}, Case{9, {0, 1, 2, 3, 4}}}) {
    std::map<int, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[Extensions::RandomRangeWithout(0, 5, c.exclusion)];
    // Checked before counts[v] is read, since reading a missing key would insert it.
    ASSERT_EQ(counts.size(), c.values.size()) << c.exclusion;
    const int expected = draws / static_cast<int>(c.values.size());
    for (int v : c.values) EXPECT_NEAR(counts[v], expected, expected * 0.15) << c.exclusion << " " << v;
  }
}

TEST_F(RandomHelpers, EmptyInputsAndShuffles) {
  // Picking from an empty collection gives a default value or the index -1, whereas removing from
  // one throws.
  EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(Extensions::GetRandom(std::vector<Engine::Color>{}), Engine::Color::clear());
  EXPECT_EQ(Extensions::GetRandomIndex(std::vector<int>{}), -1);
  EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{}, 0), -1);
  EXPECT_EQ(Extensions::GetRandom(std::unordered_set<int>{7}), 7);
  std::vector<int> empty;
  EXPECT_THROW(Extensions::RemoveRandom(empty), std::logic_error);
  std::vector<int> one{4};
  EXPECT_EQ(Extensions::RemoveRandom(one), 4);
  EXPECT_TRUE(one.empty());

  std::vector<int> single{1};
  Extensions::Shuffle(single);
  EXPECT_EQ(single, std::vector<int>{1});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> pair{1, 2};
    Extensions::Shuffle(pair);
    swapped += pair[0] == 2;
  }
  // Both orders should be equally likely, so about half of the 2000 shuffles swap the pair.
  EXPECT_NEAR(swapped, 1000, 150);

  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(Extensions::RandomBool(0.0f));
    EXPECT_EQ(Extensions::RandomSign(1.5f), 1);
    const float f = Extensions::GetRandom(Engine::Vector2(2, 3));
    EXPECT_TRUE(f >= 2 && f <= 3);
    // The upper end is excluded for integers, so 4 must not appear, while the float draw above may
    // reach its upper end.
    const int n = Extensions::GetRandom(Engine::Vector2Int(2, 4));
    EXPECT_TRUE(n == 2 || n == 3);
  }
}

class HierarchyHelpers : public TestSupport::WorldTest {};

TEST_F(HierarchyHelpers, ActivationIsNullSafe) {
  Ptr<Marker> missing;
  Extensions::SetActive(missing);
  Extensions::SetInactive(static_cast<Engine::Component*>(nullptr));
  auto go = GameObject::Create("A");
  auto marker = go->AddComponent<Marker>();
  Extensions::SetInactive(marker);
  // Acting on a component switches its whole object off.
  EXPECT_FALSE(go->activeSelf());
  Extensions::SetActive(go);
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(HierarchyHelpers, ParentingCountingAndDestroying) {
  auto root = GameObject::Create("Root");
  root->transform()->SetPosition({5, 0, 0});
  auto child = GameObject::Create("Child");
  child->transform()->SetPosition({1, 2, 3});
  child->transform()->SetLocalScale({2, 2, 2});
  Extensions::ParentAndReset(child->transform(), root->transform(), true, true, false);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 0, 0));
  // The last flag is false, so the child keeps its scale of 2 while its position is reset to the
  // parent's origin.
  EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));
  auto grandChild = GameObject::Create("GrandChild");
  grandChild->transform()->SetParent(child->transform());
  // The parents counted are Child and Root.
  EXPECT_EQ(Extensions::GetParentsCount(grandChild->transform()), 2);
  EXPECT_EQ(Extensions::GetParentsCount(root->transform()), 0);

  Extensions::DestroyAllChild(root->transform());
  // The destruction takes effect during a step; after it the pointer to the child tests false.
  Step();
  EXPECT_FALSE(child);
  EXPECT_TRUE(root);
}

TEST_F(HierarchyHelpers, BreadthFirstSearchTestsEachLevelFirst) {
  // The tree is Root with the children A and B, and Deep under A. Every object but A has a marker.
  auto root = GameObject::Create("Root");
  auto rootMarker = root->AddComponent<Marker>();
  auto a = GameObject::Create("A");
  a->transform()->SetParent(root->transform());
  auto deep = GameObject::Create("Deep");
  deep->transform()->SetParent(a->transform());
  auto deepMarker = deep->AddComponent<Marker>();
  auto b = GameObject::Create("B");
  b->transform()->SetParent(root->transform());
  auto bMarker = b->AddComponent<Marker>();

  EXPECT_EQ(ComponentExtensions::GetComponentInChildrenBFS<Marker>(rootMarker.get()), rootMarker);
  // B wins although A was attached first: a depth-first search would go down through A and find
  // Deep before B.
  EXPECT_EQ(ComponentExtensions::GetComponentInChildrenBFS<Marker>(rootMarker.get(), true), bMarker);
  EXPECT_FALSE(ComponentExtensions::GetComponentInChildrenBFS<Marker>(deepMarker.get(), true));

  // A match on the context's own object ends the search.
  EXPECT_FALSE(ComponentExtensions::GetComponentInParent<Marker>(deepMarker.get(), true));
  EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(deepMarker.get(), false), deepMarker);
  // A has no marker of its own, so the search goes on to Root.
  EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(a->transform(), true), rootMarker);

  std::unordered_map<Ptr<Engine::Component>, std::vector<Ptr<Marker>>> cache;
  Ptr<Engine::Component> key(root->transform());
  EXPECT_EQ(Extensions::GetComponentsInChindlerOrAdd(cache, key).size(), 3u);
  // A fresh search would now find four markers; the cached list still holds three.
  b->AddComponent<Marker>();
  EXPECT_EQ(Extensions::GetComponentsInChindlerOrAdd(cache, key).size(), 3u);  // cached
}

TEST_F(HierarchyHelpers, FadeShakeReachesTheTimeScaleAfterTheDuration) {
  float value = 0;
  auto tween = Engine::Tweening::DOTween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 100.0f);
  // The time scale fades from 1 to 3 within 0.5 s, so halfway, at 0.25 s, it is near 2. The tween
  // itself lasts 100 s and is still running when the fade ends.
  TweeningExtensions::FadeShake(tween, 3.0f, 0.5f);
  EXPECT_FLOAT_EQ(tween.TimeScale(), 1.0f);
  Advance(0.25);
  EXPECT_NEAR(tween.TimeScale(), 2.0f, 0.1f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(tween.TimeScale(), 3.0f);
}

TEST_F(HierarchyHelpers, JoinedCallbackRunsAtTheStartOfTheLastElement) {
  float a = 0, b = 0;
  // A negative time means that the callback has not run yet.
  float joinedAt = -1;
  auto sequence = Engine::Tweening::DOTween::Sequence()
                      .Append(Engine::Tweening::DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f))
                      .Append(Engine::Tweening::DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f));
  // The last element starts at 1 s and ends at 2 s. The checks at 0.9 and 1.2 s show that the
  // callback belongs to its start.
  TweeningExtensions::JoinCallback(sequence, [&] { joinedAt = Engine::Time::time(); }).Play();
  Advance(0.9);
  EXPECT_LT(joinedAt, 0.0f);
  Advance(0.3);
  EXPECT_NEAR(joinedAt, 1.0f, 0.05f);

  auto host = GameObject::Create("Host")->AddComponent<Marker>();
  // An empty handle has nothing to stop, and the helper answers false.
  EXPECT_FALSE(Extensions::StopCoroutineSafe(host.get(), Engine::RoutineHandle()));
}

TEST_F(HierarchyHelpers, LinearPathPointsAreTheWaypoints) {
  const std::vector<Vector3> waypoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}};
  EXPECT_EQ(TweeningExtensions::GetPathPoints(waypoints, Engine::PathType::Linear), waypoints);
  // A curved path is sampled between its waypoints, so three waypoints give 21 points.
  EXPECT_EQ(TweeningExtensions::GetPathPoints(waypoints, Engine::PathType::CatmullRom).size(), 21u);
}

}  // namespace
