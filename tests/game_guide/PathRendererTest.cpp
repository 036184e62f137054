/*
 * Builds a floor with a wall, registers the guide line service with a locator, then checks the
 * points of its line after ShowPath, HidePath and stepped frames. ShowPath draws at once, and
 * later frames redraw from the current positions of the two followed transforms until a hide, a
 * location load start, a close approach or a destroyed transform empties the line. Expected point
 * counts are worked out from a route the fixture asks of the same nav mesh, so they hold however
 * many corners the mesh gives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Infrastructure::Services::PathRenderer;

// A walkable 40 x 40 floor (top at y = 0) with a wall across the middle (x = -1..1, z = -6..6),
// the player west of the wall and the target east of it, and the guide line registered after the
// scene loader.
class PathRendererTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    level = Engine::GameObject::Create("Level");
    level->AddComponent<Engine::NavMeshSurface>();
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    Box("Wall", Vector3(0, 1, 0), Vector3(2, 2, 12));
    player = Marker("Player", Vector3(-10, 0, 0));
    target = Marker("Target", Vector3(10, 0, 0));

    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&scenes);
    locator->Register(&loader);
    // Set before the renderer is registered, because the line is expected to exist straight after
    // SetUp, before the first ShowPath. The width of 0.4 marks a line as made from this template.
    renderer.lineRenderPrefab = Engine::Template("GuideLine", [](Engine::GameObject& root) {
      root.AddComponent<Engine::LineRenderer>()->startWidth = 0.4f;
    });
    locator->Register(&renderer);
  }
  void TearDown() override {
    // Ends the drawing while the world and the line object still exist; the world is torn down
    // last.
    renderer.HidePath();
    locator.reset();
    WorldTest::TearDown();
  }
  // Takes the centre and the full size, so the floor's top is -0.5 + 1 / 2 = 0 and the wall stands
  // on it from y = 0 to 2. Boxes go under `level`, which carries the nav mesh surface.
  void Box(const std::string& name, Vector3 at, Vector3 size) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }
  static Engine::Ptr<Engine::Transform> Marker(const std::string& name, Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
  }
  const std::vector<Vector3>& Line() const { return renderer.lineRender->GetPositions(); }
  int LineCount() const { return renderer.lineRender->positionCount(); }
  // The mesh route the line follows from the player, as the service asks for it.
  std::vector<Vector3> Corners() const {
    Vector3 start = player->position();
    Engine::NavMeshHit hit;
    // A failed sample leaves the raw player position as the start. The target is passed on
    // unsampled, so for a target hanging over the floor the last corner lies below it rather than
    // at it.
    if (Engine::NavMesh::SamplePosition(start, hit, renderer.startPointCheckRadius, -1)) start = hit.position;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(start, target->position(), -1, path);
    return path.corners;
  }

  Engine::Ptr<Engine::GameObject> level;
  Engine::Ptr<Engine::Transform> player, target;
  // Holds addresses of the three services declared below it. Members are destroyed in reverse
  // order, so those would go first; TearDown therefore resets the locator while they are still
  // alive.
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::AllScenesData scenes;
  Infrastructure::Services::SceneLoader loader;
  PathRenderer renderer;
};

TEST_F(PathRendererTest, SetUpMakesOneFlatLineThatLivesAcrossLoads) {
  ASSERT_TRUE(renderer.lineRender);
  EXPECT_FLOAT_EQ(renderer.lineRender->startWidth, 0.4f) << "made from the template";
  EXPECT_EQ(renderer.lineRender->alignment, Engine::LineAlignment::TransformZ);
  // With the facing taken from the transform, a forward of (0, -1, 0) lays the strip parallel to
  // the floor.
  const Vector3 down = renderer.lineRender->transform()->forward();
  EXPECT_NEAR(down.y, -1.0f, 1e-5f);
  EXPECT_FALSE(renderer.IsPathShowing());
}

TEST_F(PathRendererTest, AnEmptyIdBecomesANew32DigitIdAndAGivenOneIsKept) {
  const std::regex hex32("^[0-9a-f]{32}$");
  renderer.ShowPath(player.get(), target.get(), "");
  // Kept as a copy, since the next ShowPath without an id gives the renderer another one to
  // compare with. Passing "" and leaving the argument out both lead to a new id.
  const std::string first = renderer.GeneratedUniqueId();
  EXPECT_TRUE(std::regex_match(first, hex32)) << first;
  renderer.ShowPath(player.get(), target.get());
  EXPECT_TRUE(std::regex_match(renderer.GeneratedUniqueId(), hex32));
  EXPECT_NE(renderer.GeneratedUniqueId(), first);
  EXPECT_TRUE(std::regex_match(PathRenderer::NewUniqueId(), hex32));

  renderer.ShowPath(player.get(), target.get(), "Spend-Area-7");
  EXPECT_EQ(renderer.GeneratedUniqueId(), "Spend-Area-7");
  renderer.HidePath();
  EXPECT_EQ(renderer.GeneratedUniqueId(), "Spend-Area-7") << "the hide keeps the last id";
}

TEST_F(PathRendererTest, ALaterRequestReplacesTheLineAndTheFirstCallersOwnLineCheckLeavesItAlone) {
  auto otherTarget = Marker("Other", Vector3(-10, 0, 10));
  // Each caller makes its id up front and compares it later. After the second ShowPath the current
  // id is `theirs`, so the check against `mine` fails and the hide is skipped.
  const std::string mine = PathRenderer::NewUniqueId();
  const std::string theirs = PathRenderer::NewUniqueId();
  renderer.ShowPath(player.get(), target.get(), mine);
  renderer.ShowPath(player.get(), otherTarget.get(), theirs);
  EXPECT_EQ(renderer.EndTarget(), otherTarget.get());

  // The first caller's reason ends: it hides only its own line.
  if (renderer.IsPathShowing() && renderer.GeneratedUniqueId() == mine) renderer.HidePath();
  EXPECT_TRUE(renderer.IsPathShowing());
  Step();
  ASSERT_GT(LineCount(), 1);
  // The first target lies at z = 0 and the second at z = 10, so the last point tells which line is
  // drawn.
  EXPECT_NEAR(Line().back().z, 10.0f, 0.5f) << "the second line is drawn, toward its own target";

  if (renderer.IsPathShowing() && renderer.GeneratedUniqueId() == theirs) renderer.HidePath();
  EXPECT_FALSE(renderer.IsPathShowing());
  // Read without a Step in between: a hide empties the line at once.
  EXPECT_EQ(LineCount(), 0);
  EXPECT_FALSE(renderer.lineRender->enabled());
}

TEST_F(PathRendererTest, TheRouteAroundTheWallIsDensifiedGroundedAndFollowsThePlayer) {
  const std::vector<Vector3> corners = Corners();
  ASSERT_GE(corners.size(), 3u) << "the wall bends the route";
  renderer.ShowPath(player.get(), target.get(), "");
  EXPECT_TRUE(renderer.lineRender->enabled());
  // Each pass doubles the segments: n corners have n - 1 of them, two passes make 4 * (n - 1), and
  // one closing point is added. Three corners give 9 points, four give 13.
  ASSERT_EQ(LineCount(), static_cast<int>(4 * (corners.size() - 1) + 1)) << "drawn inside the show, two passes";
  // Only x and z are compared with the smoothed corners, because the drawn heights are taken from
  // the ground and raised afterwards.
  const std::vector<Vector3> dense = PathRenderer::SmoothPath(corners, 2);
  for (size_t i = 0; i < dense.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Line()[i].x, dense[i].x, 1e-4f);
    EXPECT_NEAR(Line()[i].z, dense[i].z, 1e-4f);
    EXPECT_NEAR(Line()[i].y, 0.1f, 0.25f) << "on the floor, raised by the height offset";
  }

  // No new ShowPath follows: one frame must be enough for the line to start at the moved player.
  player->SetPosition(Vector3(-10, 0, 4));
  Step();
  EXPECT_NEAR(Line().front().z, 4.0f, 0.3f) << "recomputed every frame";

  // Changed while the line is showing, so the count has to be read again on each redraw.
  renderer.smoothPointsCount = 0;
  Step();
  EXPECT_EQ(LineCount(), static_cast<int>(Corners().size())) << "no passes: the corners as they are";
}

TEST_F(PathRendererTest, SmoothingInsertsEveryMidpointPerPass) {
  using Points = std::vector<Vector3>;
  const Points three{Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 8)};
  struct Case {
    Points input;
    int passes;
    Points expected;
  };
  // One pass puts (2, 0, 0) between (0, 0, 0) and (4, 0, 0), growing 3 points to 5; the second
  // pass grows 5 to 9. A single point and an empty list have no segment to halve and come back
  // unchanged.
  const Case cases[] = {
      {three, 0, three},
      {three, 1, {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4), Vector3(4, 0, 8)}},
      {three, 2,
       {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 2),
        Vector3(4, 0, 4), Vector3(4, 0, 6), Vector3(4, 0, 8)}},
      {{Vector3(1, 2, 3)}, 2, {Vector3(1, 2, 3)}},
      {{}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input.size() << " points, " << c.passes << " passes");
    EXPECT_EQ(PathRenderer::SmoothPath(c.input, c.passes), c.expected);
  }
}

TEST_F(PathRendererTest, ARouteEndingExactlyTheCheckDistanceShortIsNotPartial) {
  // The target hangs 3 units over the floor: the route ends on the floor right below it.
  const Vector3 below = Corners().back();
  target->SetPosition(below + Vector3(0, 3, 0));
  const std::vector<Vector3> corners = Corners();
  // The case below sits exactly on the limit, so the distance must be exact: 3 * 3 = 9. Any
  // rounding here would move the test to one side of the limit.
  ASSERT_EQ(Engine::SqrMagnitude(target->position() - corners.back()), 9.0f) << "fixture: exactly 3 short";

  struct Case {
    float checkDistance;
    int points;
  };
  // At 3.0 the gap equals the limit and the route is still drawn in full. At 2.99 the gap is
  // larger, the route counts as partial and the line falls back to its 2 end points.
  for (const Case& c : {Case{3.0f, static_cast<int>(4 * (corners.size() - 1) + 1)}, Case{2.99f, 2}}) {
    SCOPED_TRACE(c.checkDistance);
    renderer.partialPathCheckDistance = c.checkDistance;
    renderer.ShowPath(player.get(), target.get(), "");
    EXPECT_EQ(LineCount(), c.points);
  }
}

TEST_F(PathRendererTest, WithoutARouteTheLineIsStraightBetweenTheRawPointsGroundedAndRaised) {
  // Far above the floor the target is off the mesh: no route at all.
  target->SetPosition(Vector3(10, 20, 0));
  // Half a unit over the floor, so that grounding shows: the raw height raised by 0.1 would be
  // 0.6, outside the tolerance used below.
  player->SetPosition(Vector3(-10, 0.5f, 3));
  renderer.ShowPath(player.get(), target.get(), "");
  ASSERT_EQ(LineCount(), 2);
  EXPECT_NEAR(Line()[0].x, -10.0f, 1e-3f);
  EXPECT_NEAR(Line()[0].z, 3.0f, 1e-3f);
  EXPECT_NEAR(Line()[0].y, 0.1f, 0.25f) << "the start is put onto the mesh below it";
  EXPECT_EQ(Line()[1], Vector3(10, 20.1f, 0)) << "no mesh near the end: it keeps its place, raised";
}

TEST_F(PathRendererTest, TheLineHidesItselfNearTheTargetOnlyFromTheSecondFrameAndNeverWithStopDistanceZero) {
  struct Case {
    float stopDistance;
    float gap;
    bool shownAfterSecondFrame;
  };
  // A gap of 0.5 is inside the stop distance of 1 and hides the line, while 1.5 is outside and
  // keeps it. With stop distance 0 even a player standing on the target keeps the line.
  for (const Case& c : {Case{1.0f, 0.5f, false}, Case{1.0f, 1.5f, true}, Case{0.0f, 0.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "stop " << c.stopDistance << ", gap " << c.gap);
    renderer.stopDistance = c.stopDistance;
    player->SetPosition(target->position() + Vector3(-c.gap, 0, 0));
    renderer.ShowPath(player.get(), target.get(), "");
    EXPECT_GT(LineCount(), 0) << "drawn on the first frame whatever the distance";
    Step();
    EXPECT_EQ(renderer.IsPathShowing(), c.shownAfterSecondFrame);
    EXPECT_EQ(LineCount() > 0, c.shownAfterSecondFrame);
    EXPECT_EQ(renderer.lineRender->enabled(), c.shownAfterSecondFrame);
    Step(30);
    EXPECT_EQ(renderer.IsPathShowing(), c.shownAfterSecondFrame);
    // Lines that stayed up are hidden here so that each case starts without one.
    renderer.HidePath();
  }
}

TEST_F(PathRendererTest, ALocationLoadStartHidesAShownLineAndAHiddenOneStaysEmpty) {
  // Fired with no line showing: neither this nor the extra hide may disturb the empty line.
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FALSE(renderer.IsPathShowing());
  renderer.HidePath();
  EXPECT_EQ(LineCount(), 0);

  renderer.ShowPath(player.get(), target.get(), "truck");
  ASSERT_GT(LineCount(), 0);
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FALSE(renderer.IsPathShowing());
  EXPECT_EQ(LineCount(), 0);
  EXPECT_FALSE(renderer.lineRender->enabled());
  // The player is moved so that a routine still running would have a new route to draw in the next
  // three frames.
  player->SetPosition(Vector3(-10, 0, 5));
  Step(3);
  EXPECT_EQ(LineCount(), 0) << "the draw routine is stopped";
}

TEST_F(PathRendererTest, AFollowedTransformThatIsDestroyedEndsTheLine) {
  renderer.ShowPath(player.get(), target.get(), "");
  // Nobody calls HidePath here. The line has to notice the lost target by itself, within two
  // frames and without logging an error.
  Engine::Object::Destroy(target->gameObject());
  Step(2);
  EXPECT_FALSE(renderer.IsPathShowing());
  EXPECT_EQ(LineCount(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
