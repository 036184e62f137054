/*
 * Checks how the banner height and the screen's safe area become anchors, and how UI pieces take
 * those anchors or follow a target rectangle, a camera or the input switch. SafeArea keeps its
 * anchors and the last seen screen values as static state: Refresh compares the screen with them
 * and recomputes on a change, and the layout and the visualizer show the result. The fixture
 * resets that state before and after a test, so anchors from one test do not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Factory.h"
#include "game/Core/UI/Helpers/AlignToCameraView.h"
#include "game/Core/UI/Helpers/AlignmentSizeFitter.h"
#include "game/Helpers/SafeArea/SafeArea.h"
#include "game/Helpers/SafeArea/SafeAreaLayout.h"
#include "UIFixture.h"

namespace {

using Kestrow::Helpers::SafeArea;

class SafeAreaTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    SafeArea::ResetForNewRun();
  }
  void TearDown() override {
    SafeArea::ResetForNewRun();
    UIFixture::TearDown();
  }
  // A failed dynamic_cast would give a null pointer here, so the tests rely on CreateUIObject
  // giving its object a RectTransform.
  static Engine::Ptr<Engine::UI::RectTransform> Rect(const char* name) {
    return Engine::Ptr<Engine::UI::RectTransform>(
        dynamic_cast<Engine::UI::RectTransform*>(Engine::UI::CreateUIObject(name)->transform()));
  }
};

// The expected heights are whole multiples of s. At 420 dpi s is 3, so 1200 px is 400 units and
// gives 32 * 3 = 96, while 1201 px is just over 400 and gives 64 * 3 = 192. With dpi 0, s is 0 and
// the result must still be a plain 0.
TEST_F(SafeAreaTest, TheBannerRaisesTheBottomByItsHeightForTheScreensDensity) {
  struct Case {
    float dpi;
    int height;
    float banner;
  };
  // s = dpi / 160 rounded half to even: 420 -> 3, 400 -> 2, 560 -> 4, 0 -> 0.
  for (const Case& k : {Case{420, 1920, 192}, Case{420, 1200, 96}, Case{420, 1201, 192}, Case{420, 2161, 216},
                        Case{420, 2689, 288}, Case{400, 1920, 192}, Case{560, 1920, 256}, Case{0, 1920, 0}}) {
    EXPECT_FLOAT_EQ(SafeArea::BannerHeight(k.height, k.dpi), k.banner) << k.dpi << " dpi, " << k.height << " px";
  }
}

TEST_F(SafeAreaTest, RefreshComputesAnchorsOnlyWhenTheScreenChanged) {
  SafeArea::Refresh();  // the fresh world's 1080 x 1920 phone at 420 dpi
  // The banner's 192 pixels over a height of 1920 lift the lower anchor to 0.1.
  EXPECT_EQ(SafeArea::AnchorMin(), Engine::Vector2(0.0f, 0.1f));
  EXPECT_EQ(SafeArea::AnchorMax(), Engine::Vector2(1.0f, 1.0f));

  // An 80-pixel notch at the top.
  Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 1840));
  SafeArea::Refresh();
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 1840.0f / 1920.0f);

  // Unchanged screen: nothing is recomputed, even after the anchors were disturbed by a bad area.
  Engine::Screen::SetSafeArea(Engine::Rect(0, -500, 1080, 1840));
  // The area's top is now -500 + 1840 = 1340, which would put the upper anchor near 0.70. Its
  // bottom is below zero even with the banner's 192 added, so neither anchor is taken over.
  SafeArea::Refresh();
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 1840.0f / 1920.0f) << "a negative anchor keeps the old ones";
  // The rejected area is still remembered as the last one seen, so the next Refresh finds no
  // change.
  EXPECT_EQ(SafeArea::LastSafeArea.y, -500.0f);
  SafeArea::Refresh();
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 1840.0f / 1920.0f);

  Engine::Screen::SetResolution(0, 0);
  SafeArea::Refresh();
  EXPECT_EQ(SafeArea::LastScreenSize, std::make_pair(0, 0));
  EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 1840.0f / 1920.0f) << "a zero-sized screen keeps them";
}

TEST_F(SafeAreaTest, LayoutsAndTheVisualizerTakeTheAnchors) {
  SafeArea::Refresh();
  auto container = Engine::UI::CreateUIObject("Safe");
  auto layout = container->AddComponent<Kestrow::Helpers::SafeAreaLayout>();
  // The test does not assign safeContent. The layout supplies it, with the anchors in place as
  // soon as AddComponent returns.
  EXPECT_EQ(layout->safeContent->anchorMin(), Engine::Vector2(0.0f, 0.1f));
  EXPECT_EQ(layout->safeContent->anchorMax(), Engine::Vector2(1.0f, 1.0f));

  auto visualizer = Engine::GameObject::Create("Visualizer")->AddComponent<Kestrow::Helpers::SafeAreaVisualizer>();
  visualizer->safeAreaPanel = Rect("SafePanel");
  visualizer->topPanel = Rect("Top");
  visualizer->bottomPanel = Rect("Bottom");
  Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 1840));
  // The test does not call Refresh after setting the notch, so the new top edge has to reach the
  // panels through the visualizer's own frame update.
  Step();
  EXPECT_FLOAT_EQ(visualizer->topPanel->anchorMin().y, 1840.0f / 1920.0f);
  EXPECT_EQ(visualizer->bottomPanel->anchorMax(), Engine::Vector2(1.0f, 0.1f));
  EXPECT_EQ(visualizer->safeAreaPanel->anchorMin(), Engine::Vector2(0.0f, 0.1f));
}

TEST_F(SafeAreaTest, TheFitterFollowsItsTargetOnTheChosenSides) {
  struct Case {
    Core::UI::AlignmentSizeFitter::UpdateSide side;
    Engine::Vector2 size;
  };
  using Fitter = Core::UI::AlignmentSizeFitter;
  using Side = Fitter::UpdateSide;
  // The target is 200 x 100. The expected 230 is 200, the offset's 10 and another 20; the expected
  // 110 is 100 and another 10. A side that is not chosen keeps its own 100 or 50.
  for (const Case& k : {Case{Side::Horizontal, {230, 50}}, Case{Side::Vertical, {100, 110}},
                        Case{Side::Horizontal | Side::Vertical, {230, 110}}, Case{Side::None, {100, 50}}}) {
    auto target = Rect("Target");
    target->SetSizeDelta({200, 100});
    auto go = Engine::UI::CreateUIObject("Fitted");
    // Kept inactive while the fields are set, because with UpdateType::OnEnable the fitting
    // happens on activation and needs the target, offset and sides by then.
    go->SetActive(false);
    auto fitter = go->AddComponent<Fitter>();
    fitter->targetRect = target;
    fitter->offset = {10, 0};
    fitter->updateType = Fitter::UpdateType::OnEnable;
    fitter->updateSide = k.side;
    auto* own = dynamic_cast<Engine::UI::RectTransform*>(go->transform());
    own->SetSizeDelta({100, 50});
    go->SetActive(true);
    EXPECT_EQ(own->sizeDelta(), k.size) << static_cast<int>(k.side);
  }
}

TEST_F(SafeAreaTest, TheBillboardFollowsTheCameraForManyMoreThanTwoSeconds) {
  auto cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  cameraObject->transform()->SetRotation(Engine::Euler(Engine::Vector3(0, 90, 0)));
  auto billboard = Engine::GameObject::Create("Billboard")->AddComponent<Core::UI::AlignToCameraView>();
  EXPECT_EQ(billboard->transform()->rotation(), cameraObject->transform()->rotation());
  Advance(6.0);
  cameraObject->transform()->SetRotation(Engine::Euler(Engine::Vector3(0, 45, 0)));
  Advance(0.2);
  EXPECT_EQ(billboard->transform()->rotation(), cameraObject->transform()->rotation()) << "still running after 6 s";
  Advance(10.0);
  cameraObject->transform()->SetRotation(Engine::Euler(Engine::Vector3(0, 10, 0)));
  Advance(0.2);
  // 16.2 seconds have passed, so the billboard has stopped and keeps the 45 degree turn instead of
  // taking the 10 degree one.
  EXPECT_NE(billboard->transform()->rotation(), cameraObject->transform()->rotation()) << "done after about 12 s";
}

TEST_F(SafeAreaTest, TheInputAreaSwitchesAllFiveAndIsMadeOnce) {
  MakeServices();
  auto& reader = *inputProvider->spawnedInputUI;
  auto* joystick = reader.joystick.get();
  ASSERT_NE(joystick, nullptr);
  // Starting with off and ending with off covers a change in both directions.
  for (bool on : {false, true, false}) {
    Infrastructure::Services::InputSystem::InputEnable(on);
    EXPECT_FLOAT_EQ(reader.inputField->alpha(), on ? 1.0f : 0.0f);
    EXPECT_EQ(reader.inputField->interactable(), on);
    EXPECT_EQ(reader.inputField->blocksRaycasts(), on);
    EXPECT_EQ(joystick->isTrackingOwnInput(), on);
    EXPECT_EQ(reader.inputField->gameObject()->activeSelf(), on);
  }
  EXPECT_EQ(root->registeredUI.size(), 1u);
  // The last switch was off, yet the config flag is still false: InputEnable does not write to it.
  EXPECT_EQ(reader.Config().disablePlayerInput, false);
}

}  // namespace
