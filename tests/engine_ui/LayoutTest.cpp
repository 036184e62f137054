/*
 * Builds small trees of rectangles under layout groups and compares the slots the children
 * receive. A slot is left, top, width and height, measured from the parent's upper left corner.
 * ForceRebuildLayoutImmediate lays out at once, while changes made through setters are queued and
 * take effect in the next Step(). Many expected positions rest on Child() making a 100 x 100
 * rectangle when no size is given.
 */
#include "UIFixture.h"

namespace UITest {
namespace {

using LayoutTest = UIWorld;

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  // Lefts and tops are in child order. For MiddleCenter the 190 spare units are halved: 10 + 95 =
  // 105. The first child's top is 5 + (90 - 20) / 2 = 40, as padding leaves 90 of the height.
  struct Case {
    TextAnchor alignment;
    float lefts[3];
    float tops[3];
  };
  // Children 50x20, 60x30, 70x40 in a 400x100 row; padding 10/10/5/5, spacing 5: 210 wide in all.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {10, 65, 130}, {5, 5, 5}},
      {TextAnchor::MiddleCenter, {105, 160, 225}, {40, 35, 30}},
      {TextAnchor::LowerRight, {200, 255, 320}, {75, 65, 55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    RectTransform* row = Root({400, 100});
    auto group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(5);
    // With control and expansion off the children keep their own sizes, and all spare room goes to
    // the alignment under test.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(c.alignment);
    RectTransform* kids[3] = {Child(row, "A", {50, 20}), Child(row, "B", {60, 30}), Child(row, "C", {70, 40})};
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    for (int i = 0; i < 3; ++i) {
      Vector4 slot = Slot(*kids[i]);
      EXPECT_NEAR(slot.x, c.lefts[i], 1e-3f) << i;
      EXPECT_NEAR(slot.y, c.tops[i], 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(group->preferredWidth(), 210.0f);
    // Immediate, so that the row of one case is gone before the next one is built.
    Object::DestroyImmediate(row->gameObject());
  }
}

TEST_F(LayoutTest, VerticalGroupControlsSizesFromLayoutElements) {
  RectTransform* column = Root({200, 300});
  auto group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  RectTransform* a = Child(column, "A");
  RectTransform* b = Child(column, "B");
  a->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  auto be = b->gameObject()->AddComponent<LayoutElement>();
  be->SetPreferredHeight(50);
  be->SetFlexibleHeight(1);

  // Forced expansion shares the 190 spare units between both.
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // 300 - 10 spacing - 100 preferred leaves 190, or 95 each: both are 145 high and B starts at 145
  // + 10 = 155.
  ExpectVec(Vector4(Slot(*a)), Vector4(0, 0, 200, 145));
  ExpectVec(Vector4(Slot(*b)), Vector4(0, 155, 200, 145));

  // Without it only the flexible child takes the rest.
  group->SetChildForceExpandHeight(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // A keeps its 50 and B gets 300 - 50 - 10 = 240.
  ExpectVec(Vector4(Slot(*a)), Vector4(0, 0, 200, 50));
  ExpectVec(Vector4(Slot(*b)), Vector4(0, 60, 200, 240));

  // Too little room shrinks children from preferred towards min.
  a->gameObject()->GetComponent<LayoutElement>()->SetMinHeight(20);
  be->SetMinHeight(20);
  column->SetSizeDelta({200, 70});
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // 70 - 10 leaves 60 for two children that want 50 and need 20. Of the 60 units between min and
  // preferred, 20 are there, a third, so each gets 20 + 30 / 3 = 30 and B starts at 40.
  EXPECT_NEAR(Slot(*a).w, 30.0f, 1e-3f);
  EXPECT_NEAR(Slot(*b).y, 40.0f, 1e-3f);
}

TEST_F(LayoutTest, ChildScaleSlidesNeighboursAtTheNextLayoutPass) {
  RectTransform* row = Root({400, 100});
  auto group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  // The group now counts a child's width times its scale, so scaling the placeholder moves what
  // follows it.
  group->SetChildScaleWidth(true);
  Child(row, "A");
  RectTransform* placeholder = Child(row, "Placeholder");
  RectTransform* c = Child(row, "C");
  Step();

  // Scale and C's left edge: A takes 100, the placeholder 100 times the scale, and there is no
  // spacing.
  const std::pair<float, float> cases[] = {{0.0f, 100.0f}, {0.5f, 150.0f}, {1.0f, 200.0f}};
  for (auto [scale, left] : cases) {
    placeholder->SetLocalScale({scale, scale, 1});
    // Changing the scale alone is enough to queue a layout.
    EXPECT_GT(UISystem::Of(*world).pendingLayoutRoots(), 0u);
    Step();
    EXPECT_NEAR(Slot(*c).x, left, 1e-3f) << scale;
  }
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenLeaveTheLayout) {
  RectTransform* row = Root({400, 100});
  auto group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  Child(row, "A");
  RectTransform* b = Child(row, "B");
  RectTransform* c = Child(row, "C");
  auto element = b->gameObject()->AddComponent<LayoutElement>();
  Step();
  EXPECT_NEAR(Slot(*c).x, 200.0f, 1e-3f);

  // The group skips B entirely, so C moves into its place and the two overlap.
  element->SetIgnoreLayout(true);
  Step();
  EXPECT_NEAR(Slot(*c).x, 100.0f, 1e-3f);
  EXPECT_NEAR(Slot(*b).x, 100.0f, 1e-3f);  // left where it was

  element->SetIgnoreLayout(false);
  // An inactive child gives up its slot just like an ignored one, and gets it back when activated.
  b->gameObject()->SetActive(false);
  Step();
  EXPECT_NEAR(Slot(*c).x, 100.0f, 1e-3f);
  b->gameObject()->SetActive(true);
  Step();
  EXPECT_NEAR(Slot(*c).x, 200.0f, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGroup) {
  RectTransform* root = Root({400, 400});
  RectTransform* content = Child(root, "Content", {300, 0});
  content->SetPivot({0.5f, 1});
  // Anchored to the parent's top edge with the pivot at its own top, the content can only grow
  // downwards.
  content->SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
  auto group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding({0, 0, 20, 20});
  group->SetSpacing(10);
  group->SetChildForceExpandHeight(false);
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Child(content, "Row")->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
  Step();
  // Three rows of 100, two gaps of 10 and 40 of padding make 360; a fourth row adds 110.
  EXPECT_FLOAT_EQ(content->rect().height, 360.0f);

  Child(content, "Row")->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 470.0f);
  EXPECT_NEAR(Slot(*content).y, 0.0f, 1e-3f);  // grows downwards from the top
  // Top padding of 20 plus three rows with their gaps: 20 + 3 * 110 = 350.
  EXPECT_NEAR(Slot(*RectOf(*content->GetChild(3)->gameObject())).y, 350.0f, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    Vector2 firstCell;
    Vector2 lastCell;  // the fifth child
  };
  // Three columns take 320 of the 330 units and the block stays at the left, so UpperRight starts
  // at 220 and not at 230. The fifth child is in the middle column of the second row, hence x =
  // 110 in all cases; filling from below puts that row on top.
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, {0, 0}, {110, 55}},
      {GridLayoutGroup::Corner::UpperRight, {220, 0}, {110, 55}},
      {GridLayoutGroup::Corner::LowerLeft, {0, 55}, {110, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.corner));
    RectTransform* grid = Root({330, 105});
    auto g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    g->SetStartCorner(c.corner);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(grid, "Cell", {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ExpectVec(Vector2(Slot(*cells[0])), c.firstCell);
    ExpectVec(Vector2(Slot(*cells[4])), c.lastCell);
    // The cell size overrides the 1 x 1 the children were created with.
    ExpectVec(cells[4]->rect().size(), {100, 50});
    EXPECT_FLOAT_EQ(g->preferredHeight(), 105.0f);
    Object::DestroyImmediate(grid->gameObject());
  }
}

TEST_F(LayoutTest, MarkForRebuildWaitsForTheLayoutPhase) {
  RectTransform* row = Root({400, 100});
  auto group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  RectTransform* a = Child(row, "A");
  RectTransform* b = Child(row, "B");
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  a->SetSizeDelta({150, 100});
  // Marking a child is enough: the rebuild covers the group that places it. Until the Step()
  // below, B stays at its old position.
  LayoutRebuilder::MarkLayoutForRebuild(b);
  EXPECT_NEAR(Slot(*b).x, 100.0f, 1e-3f);
  Step();
  EXPECT_NEAR(Slot(*b).x, 150.0f, 1e-3f);
  EXPECT_EQ(UISystem::Of(*world).pendingLayoutRoots(), 0u);
}

TEST_F(LayoutTest, NestedGroupsUseTheirChildrensPreferredSizes) {
  RectTransform* column = Root({300, 500});
  auto outer = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  outer->SetChildForceExpandHeight(false);
  RectTransform* row = Child(column, "Row");
  auto inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  inner->SetSpacing(4);
  inner->SetChildForceExpandWidth(false);
  inner->SetChildForceExpandHeight(false);  // else the row would claim the column's spare height
  for (int i = 0; i < 2; ++i) {
    auto e = Child(row, "Item")->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(40);
    e->SetPreferredHeight(30);
  }
  Step();
  // The row reports the height of its tallest item, 30, to the column, which still stretches it to
  // the full 300 across.
  EXPECT_FLOAT_EQ(row->rect().height, 30.0f);
  EXPECT_FLOAT_EQ(row->rect().width, 300.0f);
  // One item of 40 and the spacing of 4.
  EXPECT_NEAR(Slot(*RectOf(*row->GetChild(1)->gameObject())).x, 44.0f, 1e-3f);
}

TEST_F(LayoutTest, PlaceholderTakesAnElementsSlotAndGrowsItBack) {
  // A HUD panel: elements stack downwards; a hidden element's slot is held by a placeholder whose
  // scale opens and closes the gap.
  RectTransform* panel = Root({100, 400});
  auto group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  // Lets a height scale of 0 close the placeholder's slot and 1 open it fully.
  group->SetChildScaleHeight(true);
  Child(panel, "A", {100, 50});
  RectTransform* b = Child(panel, "B", {100, 50});
  RectTransform* c = Child(panel, "C", {100, 50});
  auto bElement = b->gameObject()->AddComponent<LayoutElement>();
  RectTransform* p = Child(panel, "B_PlaceholderElement", {100, 50});
  // Directly after B, so the placeholder takes over exactly B's position in the order.
  p->transform()->SetSiblingIndex(b->GetSiblingIndex() + 1);
  auto pElement = p->gameObject()->AddComponent<LayoutElement>();
  // Only one of B and its placeholder may count at a time, or the panel would hold a slot too
  // many.
  pElement->SetIgnoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

  // Both flags change before the rebuild, so the swap leaves no gap: the placeholder lands at 50 +
  // 10 = 60, where B was.
  bElement->SetIgnoreLayout(true);
  pElement->SetIgnoreLayout(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_NEAR(Slot(*p).y, 60.0f, 1e-3f);
  p->SetLocalScale({1, 0, 1});
  // B is out of the layout now and no group will place it, so it copies the placeholder's
  // placement. This needs the rebuild above, which gave the placeholder its slot.
  b->SetPlacement(p->anchorMin(), p->anchorMax(), p->anchoredPosition(), p->sizeDelta());
  Step();
  // 50 + 10 + 0 + 10 = 70; fully open again, the slot adds its 50 and C moves to 120.
  EXPECT_NEAR(Slot(*c).y, 70.0f, 1e-3f);  // a flat placeholder leaves only its spacing
  EXPECT_NEAR(Slot(*b).y, 60.0f, 1e-3f);  // the element already sits in its final slot
  p->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_NEAR(Slot(*c).y, 120.0f, 1e-3f);
}

}  // namespace
}  // namespace UITest
