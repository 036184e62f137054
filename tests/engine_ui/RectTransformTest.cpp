/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, anchored position and
 * size delta, and how a canvas fits them to the screen. The tests build small trees with the
 * fixture's Root and Child, change an input and compare the results with numbers worked out by
 * hand. They read results straight after a setter, without stepping a frame, so values have to be
 * current at once. Two spaces are in play: rect() is measured from the rectangle's own pivot,
 * while localPosition() places that pivot in the parent. The last test covers templates whose root
 * carries a rect transform.
 */
#include <glm/gtc/quaternion.hpp>

#include "UIFixture.h"

namespace UITest {
namespace {

using RectTransformTest = UIWorld;

// The size is the anchor box plus sizeDelta, and the pivot lands at its own fraction of that box,
// moved by the anchored position. In "middle half, pivot low-left" the box spans -100..100 both
// ways, so the size is 200 x 200 and pivot (0, 0) falls at (-100, -100).
struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  // Measured from the pivot, so x and y are minus pivot times size: pivot (0, 1) on a 50 x 20
  // rectangle gives (0, -20).
  Rect expectedRect;
  // The pivot in the parent's space: the top-left anchor (-200, 100) moved by (5, -5) gives (-195,
  // 95).
  Vector2 expectedLocal;
};

TEST_F(RectTransformTest, AnchorsAndPivotResolveAgainstTheParentRectangle) {
  // Parent: 400 x 200 centred at the origin, so its rectangle spans x -200..200, y -100..100.
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {0, -20, 50, 20}, {-195, 95}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 30}, {-30, 0, 30, 30}, {200, -100}},
      {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -10}, {0, 40}, {-200, -20, 400, 40}, {0, -10}},
      {"middle half, pivot low-left", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 200}, {-100, -100}},
  };
  RectTransform* root = Root({400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Child(root, c.name);
    rt->SetPivot(c.pivot);
    rt->SetPlacement(c.anchorMin, c.anchorMax, c.anchored, c.sizeDelta);
    ExpectRect(rt->rect(), c.expectedRect);
    ExpectVec(Vector2(rt->localPosition()), c.expectedLocal);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsResize) {
  RectTransform* root = Root({400, 200});
  RectTransform* stretched = Child(root, "Stretched");
  stretched->SetPlacement({0, 0}, {1, 1}, {0, 0}, {-20, -20});
  RectTransform* right = Child(root, "Right");
  right->SetPivot({1, 0.5f});
  right->SetPlacement({1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50});
  RectTransform* grandchild = Child(stretched, "Grandchild");
  grandchild->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});

  // No call is made on the children after this. The stretched one becomes 600 - 20 by 300 - 20,
  // the right one follows the edge from 200 to 300 and sits at 300 - 10 = 290, and the grandchild
  // shows the change passing down two levels.
  root->SetSizeDelta({600, 300});

  ExpectRect(stretched->rect(), {-290, -140, 580, 280});
  ExpectVec(Vector2(right->localPosition()), {290, 0});
  EXPECT_EQ(right->anchoredPosition(), Vector2(-10, 0));
  ExpectRect(grandchild->rect(), {-290, -140, 580, 280});
}

TEST_F(RectTransformTest, EdgeOffsetsMoveOneSideEach) {
  RectTransform* root = Root({400, 200});
  RectTransform* rt = Child(root, "Panel");
  rt->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Each setter takes a distance inwards from its side, so right and top turn negative in
  // offsetMax. The width is 400 - 10 - 20 = 370 and the height 200 - 5 - 15 = 180. The sides lie
  // at x -190 and 180, y -85 and 95, which puts the centre at (-5, 5).
  rt->SetLeft(10).SetRight(20).SetTop(5).SetBottom(15);

  ExpectVec(rt->offsetMin(), {10, 15});
  ExpectVec(rt->offsetMax(), {-20, -5});
  ExpectRect(rt->rect(), {-185, -90, 370, 180});
  ExpectVec(Vector2(rt->localPosition()), {-5, 5});
}

TEST_F(RectTransformTest, WorldCornersAndScreenPointsThroughNestedScaledRotatedRects) {
  RectTransform* root = Root({400, 200});
  root->SetPosition({100, 50, 0});
  root->SetLocalScale({2, 2, 1});
  root->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1)));
  RectTransform* child = Child(root, "Child", {100, 50});
  child->SetAnchoredPosition({10, 20});
  RectTransform* leaf = Child(child, "Leaf", {10, 10});
  leaf->SetAnchoredPosition({5, 0});

  // The leaf's pivot is at (15, 20) in the root: scaled (30, 40), turned (-40, 30), moved (60,
  // 80). Corner 0 is the lower left before the turn, (10, 15) in the root, and ends at (70, 70);
  // corner 2 is the one opposite.
  auto corners = leaf->GetWorldCorners();
  ExpectVec(corners[0], {70, 70, 0});
  ExpectVec(corners[2], {50, 90, 0});

  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*leaf, {60, 80}, local));
  ExpectVec(local, {0, 0});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*leaf, {60, 80}));
  // The leaf is 10 x 2 = 20 wide on screen and covers x 50..70, so 75 misses it.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*leaf, {75, 80}));
  // The leaf's pivot sits at (5, 0) in the child, so going out through one and back through the
  // other has to give zero.
  ExpectVec(leaf->InverseTransformPoint(child->TransformPoint({5, 0, 0})), {0, 0, 0});
}

TEST_F(RectTransformTest, ReparentingKeepsLayoutOrWorldPlaceAsAsked) {
  RectTransform* a = Root({400, 200}, "A");
  RectTransform* b = Root({200, 200}, "B");
  b->SetPosition({500, 0, 0});
  RectTransform* item = Child(a, "Item", {50, 50});
  item->SetPlacement({1, 1}, {1, 1}, {-25, -25}, {50, 50});

  item->transform()->SetParent(b, false);  // local layout kept: same corner of the new parent
  ExpectVec(Vector2(item->localPosition()), {75, 75});
  EXPECT_EQ(item->anchoredPosition(), Vector2(-25, -25));

  // Read before the next move, as the value it must preserve: B's (500, 0) plus (75, 75) is (575,
  // 75).
  Vector3 world = item->position();
  item->transform()->SetParent(a, true);  // world place kept: anchored position recomputed
  ExpectVec(item->position(), world);
  ExpectVec(item->anchoredPosition(), {500 + 75 - 200, 75 - 100});
}

TEST_F(RectTransformTest, ReparentingBetweenParentsAtTheSameWorldPoseFollowsTheFlag) {
  // Both parents sit at the origin, so the local position alone cannot tell the two cases apart.
  RectTransform* a = Root({400, 200}, "A");
  RectTransform* b = Root({200, 100}, "B");
  RectTransform* item = Child(a, "Item", {50, 50});
  item->SetPlacement({0, 0}, {0, 0}, {25, 25}, {50, 50});
  Vector3 world = item->position();

  // The item stays at (-175, -75), but its anchor moves from A's corner (-200, -100) to B's (-100,
  // -50), so the anchored position becomes (-75, -25).
  item->transform()->SetParent(b, true);
  ExpectVec(item->position(), world);
  ExpectVec(item->anchoredPosition(), {-175 + 100, -75 + 50});

  // With the flag off, that same (-75, -25) is applied to A's corner, and the item shifts to
  // (-275, -125).
  item->transform()->SetParent(a, false);
  ExpectVec(item->anchoredPosition(), {-75, -25});
  ExpectVec(Vector2(item->localPosition()), {-200 - 75, -100 - 25});
}

TEST_F(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
  RectTransform* root = Root({400, 200});
  RectTransform* rt = Child(root, "Item");
  rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, {50, 50});
  // Here the sum runs backwards: the anchor is at (-200, -100), so a pivot at the centre is (200,
  // 100) away from it. Depth has no anchor and passes through unchanged.
  rt->SetLocalPosition({0, 0, 3});
  ExpectVec(rt->anchoredPosition(), {200, 100});
  EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 3.0f);
}

struct ScalerCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchWidthOrHeight;
  Vector2 reference;
  float expectedScale;
};

TEST_F(RectTransformTest, RootCanvasFillsTheScreenThroughItsScaler) {
  // Expand takes the smaller screen-to-reference ratio, 1080 / 800 = 1.35, and Shrink the larger,
  // 1920 / 600 = 3.2. The half-way match averages logarithms: ratios 1 and 4 give 2, where a plain
  // average would give 2.5.
  const ScalerCase cases[] = {
      {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, {800, 600}, 1.0f},
      {"match width", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, 2.0f},
      {"half way in log space", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1080, 480}, 2.0f},
      {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {800, 600}, 1.35f},
      {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, {800, 600}, 3.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = CreateCanvas(c.name);
    auto scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    scaler->referenceResolution = c.reference;
    // The settings are plain fields, so Refresh has to follow them and precede the reads below; no
    // frame is stepped in between.
    scaler->Refresh();
    RectTransform* rt = canvas->rectTransform();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
    // The rectangle is in canvas units, so a scale of 2 makes it 540 x 960, while the world
    // corners still cover the full 1080 x 1920 pixels.
    ExpectVec(rt->rect().size(), Vector2(1080, 1920) / c.expectedScale, 1e-2f);
    auto corners = rt->GetWorldCorners();
    ExpectVec(corners[0], {0, 0, 0}, 1e-2f);
    ExpectVec(corners[2], {1080, 1920, 0}, 1e-2f);
  }
}

TEST_F(RectTransformTest, ScreenChangesRefitCanvasesAndKeepTheSafeArea) {
  auto canvas = CreateCanvas("Canvas");
  RectTransform* panel = Child(canvas->rectTransform(), "Panel");
  panel->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  Screen::SetSafeArea({0, 0, 1080, 1840});
  // The safe area is set first so that this change has something to preserve. It survives although
  // its 1840 height exceeds the new screen's 1280.
  Screen::SetResolution(720, 1280);

  ExpectRect(panel->rect(), {-360, -640, 720, 1280});
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1840));  // a partial safe area is the device's to report
  Screen::SetDpi(0.0f);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::dpi(), 0.0f);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace UITest

namespace UITest {
namespace {

TEST_F(RectTransformTest, UITemplatesBuildTheirRootOnARectTransform) {
  const Engine::Template window = Engine::UI::UITemplate("Window", [](Engine::GameObject& root) {
    // A failed ASSERT leaves only this lambda, not the test, so the finished object is checked
    // again below.
    ASSERT_NE(Engine::UI::RectOf(root), nullptr) << "the builder already sees the rect transform";
    Engine::UI::RectOf(root)->SetSizeDelta({300.0f, 200.0f});
  });
  auto made = Engine::Instantiate(window);
  ASSERT_NE(Engine::UI::RectOf(*made), nullptr);
  EXPECT_EQ(Engine::UI::RectOf(*made)->sizeDelta(), Engine::Vector2(300.0f, 200.0f));
  // The contrast: a root made from a plain template has no rect transform.
  EXPECT_EQ(Engine::UI::RectOf(*Engine::Instantiate(Engine::Template("Plain", [](Engine::GameObject&) {}))), nullptr);
}

}  // namespace
}  // namespace UITest
