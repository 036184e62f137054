/*
 * Drives a vertical scroll view through its normalised position, its content's anchored position
 * and a simulated pointer. SetUp puts a 200 x 200 view at the centre of the 1080 x 1920 screen,
 * covering x 440..640 and y 860..1060, and gives it content 600 high. Pointer input and change
 * reports take effect in Step, so the tests step a frame after each action before checking them.
 * Each value change reported lands in the shared reports list, in order.
 */
#include <vector>

#include "UIFixture.h"

namespace UITest {
namespace {

class ScrollRectTest : public UIWorld {
 protected:
  void SetUp() override {
    UIWorld::SetUp();
    CreateEventSystem();
    canvas = CreateCanvas("Canvas");
    RectTransform* view = Child(canvas->rectTransform(), "Scroll View", {200, 200});
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = Child(view, "Viewport");
    viewport->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    content = Child(viewport, "Content");
    // With pivot and anchors on the top edge, the anchored y is the distance scrolled: 0 shows the
    // top and 600 - 200 = 400 the bottom.
    content->SetPivot({0.5f, 1});
    content->SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 600});  // 200 x 600, top edges aligned
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->onValueChanged.AddListener([this](Vector2 p) { reports.push_back(p); });
    // Lets the first frame pass, so that a test starts from a settled view with no reports.
    Step();
  }
  Ptr<Canvas> canvas;
  Ptr<ScrollRect> scroll;
  RectTransform* content = nullptr;
  std::vector<Vector2> reports;
};

TEST_F(ScrollRectTest, NormalisedPositionsMapToContentOffsets) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top shown
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
  // The normalised value runs against the offset, as 1 - y / 400: 0.25 stands for y = 300, and y =
  // 100 reads back as 0.75.
  const std::pair<float, float> cases[] = {{0.0f, 400.0f}, {0.5f, 200.0f}, {0.25f, 300.0f}, {1.0f, 0.0f}};
  for (auto [normalised, anchoredY] : cases) {
    scroll->SetVerticalNormalizedPosition(normalised);
    EXPECT_NEAR(content->anchoredPosition().y, anchoredY, 1e-3f) << normalised;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), normalised, 1e-5f);
  }
  content->SetAnchoredPosition({0, 100});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
}

TEST_F(ScrollRectTest, ValueChangedIsRaisedOnceAfterAMoveAndNotWhileDisabled) {
  EXPECT_TRUE(reports.empty());
  scroll->SetVerticalNormalizedPosition(0.5f);
  Step();
  // A second frame without movement must not add a report.
  Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0].y, 0.5f, 1e-5f);

  scroll->SetEnabled(false);
  // This move goes unreported while the component is off, but it isn't lost: the first step after
  // enabling reports it as 1 - 400 / 400 = 0.
  content->SetAnchoredPosition({0, 400});
  Step();
  EXPECT_EQ(reports.size(), 1u);
  scroll->onValueChanged.Invoke(Vector2(0.0f));  // code may raise it itself
  EXPECT_EQ(reports.size(), 2u);
  scroll->SetEnabled(true);
  Step();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NEAR(reports[2].y, 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, WheelAndDragMoveTheContentWithinBounds) {
  scroll->scrollSensitivity = 10.0f;
  Pointer::MoveTo({540, 960});
  // Scrolling down by 3 at sensitivity 10 moves the content up 30. The 30 back would lead to 30 -
  // 300 = -270, which is held at 0.
  Pointer::Scroll({0, -3});
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 30.0f, 1e-3f);
  Pointer::Scroll({0, 30});  // past the top: clamped
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);

  Pointer::Press({540, 900});
  Step();
  Pointer::MoveTo({540, 1000});  // the drag starts here, past the threshold
  Step();
  // The distance counts from 1000, where the drag began, not from the press at 900: 1200 - 1000 =
  // 200. The pointer has left the view by now, and the drag still goes on. With inertia off, the
  // content stays there after the release.
  Pointer::MoveTo({540, 1200});
  Step();
  Pointer::Release();
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
  float maxScroll = content->rect().height - scroll->viewRect()->rect().height;
  EXPECT_FLOAT_EQ(maxScroll, 400.0f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportTakesNoClicks) {
  RectTransform* row = Child(content, "Row", {200, 100});
  row->SetPivot({0.5f, 1});
  row->SetPlacement({0, 1}, {1, 1}, {0, -300}, {0, 100});
  row->gameObject()->AddComponent<Image>();
  auto button = row->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The row sits 300..400 below the content's top, below the 200-high viewport.
  Vector3 rowCentre = row->TransformPoint(Vector3(row->rect().center(), 0));
  // World positions on this canvas serve directly as screen points. The row's centre is 350 below
  // the view's top, at y 1060 - 350 = 710, under the lower edge at 860.
  Vector2 at(rowCentre.x, rowCentre.y);
  Pointer::Press(at);
  Step();
  Pointer::Release();
  Step();
  EXPECT_EQ(clicks, 0);
  scroll->SetVerticalNormalizedPosition(0.5f);  // the view now shows 200..400 below the top
  // The content has moved up 200, so the centre must be worked out again: 910, inside the view.
  rowCentre = row->TransformPoint(Vector3(row->rect().center(), 0));
  Pointer::Press({rowCentre.x, rowCentre.y});
  Step();
  Pointer::Release();
  Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace UITest
