/*
 * Exercises the UI extension helpers on objects built by the UI factory, in a test world whose
 * time moves by explicit Advance calls. The tween tests start an animation, advance part of the
 * way to check the state in between, then advance past the end to check the result. The geometry
 * checks need no time and read rectangles straight after setting them. Objects are built anew in
 * each test, so no tween or layout carries over through them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Ptr;
namespace UI = Engine::UI;

class UIHelpers : public TestSupport::WorldTest {};

TEST_F(UIHelpers, HideStopsInteractionAtOnceAndFadesAfterTheDelay) {
  auto panel = UI::CreateUIObject("Panel");
  auto group = panel->AddComponent<UI::CanvasGroup>();
  bool called = false;
  // The callback writes to a local by reference, which is valid because the hide completes inside
  // this test, during the second advance.
  Extensions::Hide(*group, [&] { called = true; });
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  // At 0.09 the alpha is still exactly 1, so the fade has not begun although input was cut at
  // once. By 0.09 + 0.33 = 0.42 the fade, the callback and the deactivation are all done.
  Advance(0.09);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  Advance(0.33);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_TRUE(called);
  EXPECT_FALSE(panel->activeSelf());

  // Show turns the object and its input on within the call, but the alpha starts from the 0 that
  // Hide left and climbs: partial after 0.2, full after 0.45.
  Extensions::Show(*group);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(group->interactable());
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  Advance(0.2);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  Advance(0.25);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIHelpers, ShowKillsAPendingHide) {
  auto panel = UI::CreateUIObject("Panel");
  auto group = panel->AddComponent<UI::CanvasGroup>();
  Extensions::Hide(*group);
  Advance(0.2);
  Extensions::Show(*group);
  // A hide left alone deactivates the panel by 0.42, as the test above shows. Waiting until 1.2
  // would expose a completion step that outlived Show.
  Advance(1.0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIHelpers, NinePointTestSeesAMiddleOverlap) {
  auto parent = UI::CreateUIObject("Parent");
  auto child = UI::CreateUIObject("Child", parent->transform());
  UI::RectTransform* p = UI::RectOf(*parent);
  UI::RectTransform* c = UI::RectOf(*child);
  c->SetSizeDelta({300, 300});  // centred on the parent, every corner outside it
  // The two overloads answer differently for the same child: this one fails on the outside
  // corners, while the one given a rect accepts a single shared point, here the centre.
  EXPECT_FALSE(Extensions::Contains(*p, *c));
  EXPECT_TRUE(Extensions::Contains(p->rect(), *p, *c));
  c->SetSizeDelta({50, 50});
  EXPECT_TRUE(Extensions::Contains(*p, *c));
  // The child is 50 wide by now, so it spans 475 to 525 from the parent's centre and none of its
  // test points land inside.
  c->SetAnchoredPosition({500, 0});
  EXPECT_FALSE(Extensions::Contains(p->rect(), *p, *c));
  EXPECT_TRUE(Extensions::GetRectTransform(c));
}

TEST_F(UIHelpers, EdgesSliderAndCountingLabel) {
  auto go = UI::CreateUIObject("Box");
  UI::RectTransform* r = UI::RectOf(*go);
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  // SetLeft returns the rect, which lets the calls chain. With stretched anchors the top inset is
  // stored negated, so 7 reads back as -7.
  Extensions::SetTop(Extensions::SetLeft(*r, 5), 7);
  EXPECT_FLOAT_EQ(r->offsetMin().x, 5);
  EXPECT_FLOAT_EQ(r->offsetMax().y, -7);

  auto bar = UI::CreateUIObject("Bar");
  auto fill = UI::CreateUIObject("Fill", bar->transform());
  // Full stretch with zero offsets makes offsetMax.x a direct reading of the unfilled width: 100 *
  // (0.5 - 1) = -50.
  UI::RectOf(*fill)->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto slider = bar->AddComponent<Core::UI::CustomSlider>();
  slider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  slider->fillBG = Engine::Ptr<UI::RectTransform>(UI::RectOf(*bar));
  slider->fill = Engine::Ptr<UI::RectTransform>(UI::RectOf(*fill));
  Extensions::DoValue(*slider, 0.5f, 1.0f).SetEase(Engine::Tweening::Ease::Linear);
  Advance(1.1);
  EXPECT_FLOAT_EQ(slider->value, 0.5f);
  EXPECT_FLOAT_EQ(UI::RectOf(*fill)->offsetMax().x, -50.0f) << "half of the 100-wide bar";

  auto label = UI::CreateUIObject("Label")->AddComponent<UI::Text>();
  Extensions::AnimateText(*label, 3, 10, "x{0}", 0.5f);
  EXPECT_NE(label->text(), "x3");  // the first advance runs in the same frame
  Advance(0.6);
  EXPECT_EQ(label->text(), "x10");
}

TEST_F(UIHelpers, ScrollMovesTheContentWithTheViewOff) {
  auto view = UI::CreateUIObject("View");
  auto scroll = view->AddComponent<UI::ScrollRect>();
  scroll->movementType = UI::ScrollRect::MovementType::Unrestricted;  // no elastic pull-back after the tween
  auto content = UI::CreateUIObject("Content", view->transform());
  UI::RectOf(*content)->SetSizeDelta({100, 400});
  scroll->content = UI::RectOf(*content);
  // Content height 400 less the view's 100 leaves 300 to scroll, so the target of 250 below is
  // within range.
  EXPECT_FLOAT_EQ(Extensions::GetMaxScrollPosition(*scroll), 300.0f);
  int changes = 0;
  scroll->onValueChanged.AddListener([&](Engine::Vector2) { ++changes; });
  Extensions::ScrollTo(*scroll, 250.0f, 0.5f);
  // Halfway through the 0.5 tween the view is switched off; at 0.65 it must be on again with the
  // content left at the target.
  Advance(0.25);
  EXPECT_FALSE(scroll->enabled());
  Advance(0.4);
  EXPECT_TRUE(scroll->enabled());
  EXPECT_FLOAT_EQ(UI::RectOf(*content)->anchoredPosition().y, 250.0f);
  EXPECT_GT(changes, 0);
}

}  // namespace
