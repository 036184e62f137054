// The screen markers: a marker glides onto a target near the middle of the view and otherwise
// keeps to a ring in its direction; the layer comes with the first target and goes a second after
// the last marker leaves; the landing-pad marker turns into its button on the pad's screen point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

namespace UITest {
namespace {

using Core::UI::Providers::ScreenMarkersUIProvider;
using Core::UI::TargetUI::HelicopterSpot_TargetUIPart;
using Core::UI::TargetUI::TargetUIPartBase;
using Core::UI::TargetUI::TargetUITargetBase;
using Engine::Vector3;

// Runs a real provider with two small templates, one for the layer and one for a marker. Tests
// call the provider's static AddTarget and RemoveTarget and then look at this instance to see
// which layer and markers it holds.
class ScreenMarkersTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    provider.ManualAwake();
    provider.screenMarkersUIPrefab = Engine::UI::UITemplate("T/ScreenMarkersUI", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::TargetUI::ScreenMarkersUI>();
    });
    // The marker has just the parts the tests look at: a canvas group, whose alpha shows the fade,
    // and the button that reports a click on the marker.
    marker = Engine::UI::UITemplate("T/Marker", [](Engine::GameObject& root) {
      auto part = root.AddComponent<TargetUIPartBase>();
      part->canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
      auto button = Engine::UI::CreateUIObject("ShowTarget", root.transform());
      button->AddComponent<Engine::UI::Image>();
      part->showTargetButton = button->AddComponent<Engine::UI::Button>();
    });
    // Both events are static and the handlers capture this fixture, so the ids are kept for
    // TearDown. A handler left behind would write into the journal of a destroyed fixture.
    added = ScreenMarkersUIProvider::TargetUI_OnAddTargetComplete.Add(
        [this](TargetUITargetBase* t, TargetUIPartBase*) { journal.push_back("added " + t->gameObject()->name()); });
    removed = ScreenMarkersUIProvider::TargetUI_OnRemoveTargetComplete.Add(
        [this](TargetUITargetBase* t, TargetUIPartBase*) { journal.push_back("removed " + t->gameObject()->name()); });
  }
  void TearDown() override {
    ScreenMarkersUIProvider::TargetUI_OnAddTargetComplete.Remove(added);
    ScreenMarkersUIProvider::TargetUI_OnRemoveTargetComplete.Remove(removed);
    // The resolution is static too, and the ring test leaves it at 2340 x 1080.
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    UIFixture::TearDown();
  }
  Engine::Ptr<Engine::Camera> MainCamera() {
    auto go = Engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    return go->AddComponent<Engine::Camera>();
  }
  // The default position is 20 units straight ahead of a camera that MainCamera() leaves at its
  // initial place and rotation, so such a target appears in the middle of the view.
  Engine::Ptr<TargetUITargetBase> Target(const std::string& name, const Vector3& at = Vector3(0.0f, 0.0f, 20.0f)) {
    auto target = Engine::GameObject::Create(name)->AddComponent<TargetUITargetBase>();
    target->transform()->SetPosition(at);
    return target;
  }
  TargetUIPartBase* MarkerOf(const Engine::Ptr<TargetUITargetBase>& target) const { return provider.MarkerOf(target.get()); }

  ScreenMarkersUIProvider provider;
  Engine::Template marker;
  std::vector<std::string> journal;
  Engine::SubscriptionId added{}, removed{};
};

// Traced for 1080 x 2340: sideways the ring lies 0.3 * 1080 = 324 px from the centre, so x is 864.
// Upwards 2340 / 1080 is about 2.17, cut to 2, so the share is 0.3 / 2 = 0.15 and y is 0.65 * 2340
// = 1521. On the turned screen the same shares give y = 702 and x = 468.
TEST_F(ScreenMarkersTest, AMarkerGlidesOntoATargetNearTheMiddleAndOtherwiseKeepsToTheRingInItsDirection) {
  struct Case {
    int width, height;
    Vector3 target;
    Engine::Vector2 at;
  };
  // Ahead: the target's own screen point. Aside: the ring of 0.3 around the centre, its height
  // divided by the whole-number aspect (2 on both of these screens).
  const std::vector<Case> cases{{1080, 2340, {0.0f, 0.0f, 20.0f}, {540.0f, 1170.0f}},
                                {1080, 2340, {100.0f, 0.0f, 20.0f}, {540.0f + 0.3f * 1080.0f, 1170.0f}},
                                {1080, 2340, {0.0f, 100.0f, 20.0f}, {540.0f, (0.5f + 0.15f) * 2340.0f}},
                                {2340, 1080, {0.0f, 100.0f, 20.0f}, {1170.0f, (0.5f + 0.15f) * 1080.0f}},
                                {2340, 1080, {-100.0f, 0.0f, 20.0f}, {1170.0f - 0.3f * 2340.0f, 540.0f}}};
  auto camera = MainCamera();
  for (size_t i = 0; i < cases.size(); ++i) {
    Engine::Screen::SetResolution(cases[i].width, cases[i].height);
    auto target = Target("Target " + std::to_string(i), cases[i].target);
    ScreenMarkersUIProvider::AddTarget(target.get(), marker);
    auto* part = MarkerOf(target);
    ASSERT_NE(part, nullptr);
    // The marker moves gradually, so it gets four seconds to settle before its place is compared,
    // and even then to within a pixel.
    Advance(4.0);
    EXPECT_NEAR(part->transform()->position().x, cases[i].at.x, 1.0f) << i;
    EXPECT_NEAR(part->transform()->position().y, cases[i].at.y, 1.0f) << i;
    // The next round adds its target without letting time pass, so the layer's one-second delay
    // never runs out between cases.
    ScreenMarkersUIProvider::RemoveTarget(target.get());
  }
}

TEST_F(ScreenMarkersTest, MarkingATargetAgainReplacesItsMarkerWhichFadesOutUnannouncedWhileTheLayerStays) {
  MainCamera();
  auto a = Target("A");
  ScreenMarkersUIProvider::AddTarget(a.get(), marker);
  auto layer = provider.spawnedScreenMarkersUI;
  ASSERT_TRUE(layer);
  // Engine::Ptr turns false once its object is destroyed, which the check after the fade depends
  // on. The raw pointer from MarkerOf could not tell that.
  Engine::Ptr<TargetUIPartBase> first(MarkerOf(a));
  Advance(1.0);
  EXPECT_FLOAT_EQ(first->canvasGroup->alpha(), 1.0f) << "a new marker fades in";

  // The target is already marked, so this call makes a second marker and MarkerOf switches to it
  // at once, while the first one is still on screen fading.
  ScreenMarkersUIProvider::AddTarget(a.get(), marker);
  Engine::Ptr<TargetUIPartBase> second(MarkerOf(a));
  ASSERT_TRUE(second);
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"added A", "added A"})) << "no removal for the replaced one";
  // The two waits bracket the fade: at 0.5 s the old marker is partly transparent, and by 1.1 s it
  // must be gone.
  Advance(0.5);
  EXPECT_GT(first->canvasGroup->alpha(), 0.0f);
  EXPECT_LT(first->canvasGroup->alpha(), 1.0f);
  Advance(0.6);
  EXPECT_FALSE(first) << "destroyed once faded out";
  EXPECT_TRUE(layer);
  EXPECT_EQ(provider.spawnedScreenMarkersUI, layer);
}

// Timeline: A leaves at 0 s, B arrives at 0.5 s, and at 1.5 s the layer still stands although A's
// second is over. B then leaves, and the layer is there 0.9 s later but gone after 1.2 s. The
// removal of a last marker therefore starts a delay that a new target has to cancel.
TEST_F(ScreenMarkersTest, TheLayerGoesASecondAfterItsLastMarkerUnlessATargetComesInBetween) {
  MainCamera();
  auto a = Target("A");
  auto b = Target("B");
  ScreenMarkersUIProvider::RemoveTarget(a.get());
  EXPECT_FALSE(provider.spawnedScreenMarkersUI) << "a removal before any add does nothing";
  ScreenMarkersUIProvider::AddTarget(a.get(), marker);
  auto layer = provider.spawnedScreenMarkersUI;
  ScreenMarkersUIProvider::RemoveTarget(a.get());
  EXPECT_EQ(journal.back(), "removed A") << "announced as the fade starts";
  // The target counts as unmarked from the moment of removal, even though its marker is still
  // fading out.
  EXPECT_EQ(MarkerOf(a), nullptr);
  Advance(0.5);
  ScreenMarkersUIProvider::AddTarget(b.get(), marker);
  Advance(1.0);
  EXPECT_TRUE(layer) << "B's marker keeps it";
  ScreenMarkersUIProvider::RemoveTarget(b.get());
  Advance(0.9);
  EXPECT_TRUE(layer);
  Advance(0.3);
  EXPECT_FALSE(provider.spawnedScreenMarkersUI);
  EXPECT_FALSE(layer);
  ScreenMarkersUIProvider::AddTarget(a.get(), marker);
  EXPECT_TRUE(provider.spawnedScreenMarkersUI) << "the next add makes a new layer";
}

TEST_F(ScreenMarkersTest, WithoutAMainCameraAMarkerStaysFullyShownWhereItIsAndItsShowButtonStaysPressable) {
  auto a = Target("A");
  ScreenMarkersUIProvider::AddTarget(a.get(), marker);
  auto* part = MarkerOf(a);
  const Vector3 at = part->transform()->position();
  // Made after the marker on purpose: a camera that turns up later must not be picked up. Tests
  // that want markers to move therefore call MainCamera() before AddTarget.
  MainCamera();
  Advance(2.0);
  EXPECT_FLOAT_EQ(part->canvasGroup->alpha(), 1.0f);
  EXPECT_EQ(part->transform()->position(), at) << "the camera is taken once, at the start";
  int clicks = 0;
  // Counts a click only if the event names A as the target, so two clicks prove both the event and
  // its argument.
  part->OnShowTargetClick.Add([&](TargetUIPartBase*, TargetUITargetBase* t) { clicks += t == a.get(); });
  part->showTargetButton->Press();
  part->showTargetButton->Press();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(part->showTargetButton->interactable());
}

// Becoming a button and ceasing to be one follow different rules. The marker must come within 10
// px of the pad's screen point to change, but afterwards distance no longer matters, and it
// changes back only when the pad leaves the screen.
TEST_F(ScreenMarkersTest, APadMarkerBecomesTheButtonWithinTenPixelsAndStaysOneWhileThePadIsOnScreen) {
  auto camera = MainCamera();
  auto pad = Target("Pad");
  const Vector3 s = camera->WorldToScreenPoint(pad->transform()->position());
  // The 11 px case must come first, because the 9 px case ends by moving the shared pad off
  // screen.
  for (float away : {11.0f, 9.0f}) {
    auto go = Engine::UI::CreateUIObject("PadMarker", nullptr);
    auto part = go->AddComponent<HelicopterSpot_TargetUIPart>();
    // With no speed of its own the marker stays where the test puts it, so the distance is exactly
    // the chosen one.
    part->moveToLandTargetSpeed = 0.0f;
    part->Init(pad.get());
    part->transform()->SetPosition(s + Vector3(away, 0.0f, 0.0f));
    Advance(0.1);
    EXPECT_EQ(part->isLandButtonNow, away <= 10.0f) << away << " px from the pad's screen point";
    if (!part->isLandButtonNow) continue;
    part->transform()->SetPosition(s + Vector3(300.0f, 0.0f, 0.0f));
    Advance(0.1);
    EXPECT_TRUE(part->isLandButtonNow) << "far from it but still on screen";
    // At 500 units aside and 20 ahead the pad is far outside the camera's view.
    pad->transform()->SetPosition(Vector3(500.0f, 0.0f, 20.0f));
    Advance(0.1);
    EXPECT_FALSE(part->isLandButtonNow) << "off screen";
  }
}

// Rounding up means 0.1 shows as 1m instead of 0m, and 24.2 as 25m, while an exact 3.0 stays 3m.
// UpdateDistance is called directly, so the part needs no target or Init here.
TEST_F(ScreenMarkersTest, TheDistanceIsRoundedUpToWholeMetres) {
  auto go = Engine::UI::CreateUIObject("PadMarker", nullptr);
  auto part = go->AddComponent<HelicopterSpot_TargetUIPart>();
  part->distanceText = Engine::UI::CreateUIObject("Distance", go->transform())->AddComponent<Engine::UI::Text>();
  for (auto [distance, text] : std::vector<std::pair<float, std::string>>{{0.1f, "1m"}, {3.0f, "3m"}, {24.2f, "25m"}}) {
    part->UpdateDistance(distance);
    EXPECT_EQ(part->distanceText->text(), text) << distance;
  }
}

}  // namespace
}  // namespace UITest
