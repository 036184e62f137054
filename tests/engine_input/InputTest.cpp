/*
 * Drives input through an injector and steps the world frame by frame, checking what the Input and
 * VirtualInput queries report after each Step. Injected events normally take effect at the next
 * Step, and a release in the same frame as its press waits one frame longer. The joystick tests
 * add components to the world and read the axis either directly or through a behaviour that
 * samples it in Update. The final test puts a cover over the game, which takes presses away from
 * all these queries until it is removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// Reads the joystick in Update, as the hero's mover does.
class AxisReader : public Behaviour {
 public:
  // One sample is stored per Update, so the last entry shows what game code saw during the latest
  // Step.
  void Update() override { seen.push_back(VirtualInput::GetAxis2D()); }
  std::vector<Vector2> seen;
};

class InputTest : public TestSupport::WorldTest {
 protected:
  // Builds a new injector on each call, so pending events and held fingers must be kept by the
  // world and not by the injector.
  InputInjector inject() { return InputInjector(*world); }
};

// Press and release are injected together. If both landed in one frame, game code polling GetKey
// could miss the press, so the key is down in the first frame and up in the second.
TEST_F(InputTest, KeyDownLastsOneFrameAndAReleaseInTheSameFrameWaits) {
  inject().TapKey(KeyCode::Space);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, TapGoesThroughItsPhasesAndDrivesTheSimulatedMouse) {
  inject().Tap({120.0f, 300.0f});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::PrimaryPointerDown());
  EXPECT_EQ(Input::PrimaryPointerPosition(), Vector2(120.0f, 300.0f));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The touch is still counted in the frame where it ends, so code can see the Ended phase; it
  // disappears one Step later.
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::PrimaryPointerDown());
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScrollStepsAddUpForOneFrameAndAReleaseGoesWhereTheMouseWillBe) {
  inject().Scroll({0.0f, 1.0f});
  inject().Scroll({0.5f, 2.0f});
  inject().MouseDown({10.0f, 10.0f});
  inject().MoveMouse({40.0f, 50.0f});
  // No position is given, and the release waits for the second frame. By then the mouse has moved
  // to (40, 50), so the release belongs there and not at the press point (10, 10).
  inject().ReleaseMouse();
  Step();
  // Both scrolls fall in one frame and add up: 0 + 0.5 and 1 + 2.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, 3.0f));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(40.0f, 50.0f));
}

TEST_F(InputTest, MovesAccumulateAndHeldFingersAreStationary) {
  inject().TouchBegin(3, {10.0f, 10.0f});
  Step();
  inject().TouchMove(3, {15.0f, 10.0f});
  // Two moves in one frame give one delta measured from the previous frame: (20, 12) - (10, 10) =
  // (10, 2).
  inject().TouchMove(3, {20.0f, 12.0f});
  Step();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, Vector2(10.0f, 2.0f));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f));
}

TEST_F(InputTest, MultiTouchSwitchedOffKeepsOnlyTheFirstFinger) {
  Input::SetMultiTouchEnabled(false);
  inject().TouchBegin(0, {1.0f, 1.0f});
  inject().TouchBegin(1, {2.0f, 2.0f});
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  Input::SetMultiTouchEnabled(true);
  // The earlier press of finger 1 was dropped, not held back, so it has to begin again once
  // multi-touch is on.
  inject().TouchBegin(1, {2.0f, 2.0f});
  Step();
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, BadTouchIndexAndUnknownAxisLogInsteadOfFailing) {
  // A bad index yields a default touch rather than reading past the list.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
  EXPECT_EQ(Input::GetAxis("Jump2"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump2"), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);  // the touch, and the axis once
  // Injected values are clamped to the axis range, so 3 reads as 1, and this query needs no Step.
  inject().SetAxis("Horizontal", 3.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

TEST_F(InputTest, JoystickDragReachesAReaderInTheSameFrame) {
  auto go = GameObject::Create("Joystick");
  auto stick = go->AddComponent<VirtualJoystick>();
  stick->movementRadius = 100.0f;
  auto reader = GameObject::Create("Reader")->AddComponent<AxisReader>();

  inject().TouchBegin(0, {500.0f, 500.0f});
  Step();
  // The axis is the offset from the press point divided by the radius: 50 / 100 = 0.5. The reader
  // must see it in the very Step that delivers the move, so the stick has to update before the
  // reader does.
  inject().TouchMove(0, {550.0f, 500.0f});
  Step();
  ASSERT_FALSE(reader->seen.empty());
  EXPECT_EQ(reader->seen.back(), Vector2(0.5f, 0.0f));
  // 300 units at radius 100 would be -3 without the clamp.
  inject().TouchMove(0, {500.0f, 200.0f});
  Step();
  EXPECT_EQ(reader->seen.back(), Vector2(0.0f, -1.0f));  // clamped to full deflection
  inject().TouchEnd(0);
  Step();
  EXPECT_EQ(reader->seen.back(), Vector2(0.0f));
}

TEST_F(InputTest, JoystickNotTrackingIgnoresDragsAndTheAutopilot) {
  auto stick = GameObject::Create("Joystick")->AddComponent<VirtualJoystick>();
  inject().SetJoystick({0.0f, 2.0f});
  Step();
  EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
  // Switching off tracking silences the injected stick as well, although it is still held at this
  // point.
  stick->SetTrackingOwnInput(false);
  Step();
  EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
  // Lets go of the injected stick, so the zero checked below can come only from the ignored drag.
  inject().ReleaseJoystick();
  inject().TouchBegin(0, {0.0f, 0.0f});
  Step();
  inject().TouchMove(0, {100.0f, 0.0f});
  Step();
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(stick->isDragging());
  // A press that began before tracking resumed does not grab the stick.
  stick->SetTrackingOwnInput(true);
  // The finger is still down from before, and moving it must not start a drag; that takes a new
  // press.
  inject().TouchMove(0, {150.0f, 0.0f});
  Step();
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, JoystickAreaLimitsWhereAPressGrabsIt) {
  auto stick = GameObject::Create("Joystick")->AddComponent<VirtualJoystick>();
  stick->area = Rect(0.0f, 0.0f, 100.0f, 100.0f);
  inject().TouchBegin(0, {300.0f, 300.0f});
  Step();
  EXPECT_FALSE(stick->isDragging());
  inject().TouchEnd(0);
  // Two frames: one reports the touch as ended and one removes it, so finger 0 can press again.
  Step(2);
  inject().TouchBegin(0, {50.0f, 50.0f});
  Step();
  EXPECT_TRUE(stick->isDragging());
  stick->gameObject()->SetActive(false);
  EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, ACoverTakesEveryPressAndTheGameReadsNothingUntilItGoes) {
  auto stick = GameObject::Create("Joystick")->AddComponent<VirtualJoystick>();
  auto reader = GameObject::Create("Reader")->AddComponent<AxisReader>();
  InputManager& input = world->System<InputManager>();
  // Held when the cover comes up: a finger, a key, an axis and the injected stick.
  inject().TouchBegin(0, {500.0f, 500.0f});
  inject().PressKey(KeyCode::W);
  inject().SetAxis("Horizontal", 1.0f);
  inject().SetJoystick({0.0f, 1.0f});
  Step();
  ASSERT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
  ASSERT_EQ(Input::touchCount(), 1);

  std::vector<Vector2> pressed;
  int cover = 0;
  // The address of the local serves as the key that Uncover needs later. The callback writes to
  // pressed, so that vector must live until the cover is gone.
  input.Cover(&cover, [&](Vector2 at) { pressed.push_back(at); });
  // There is no Step between Cover and these checks: the held input has to be cancelled inside the
  // call itself.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "the held finger is cancelled at once";
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f) << "the stick recentres at once";

  // Taps, clicks, keys, scrolling and the still-held stick and axis reach nothing of the game.
  reader->seen.clear();
  inject().Tap({10.0f, 20.0f}, 1);
  inject().Click({30.0f, 40.0f});
  inject().TapKey(KeyCode::Space);
  inject().Scroll({0.0f, 1.0f});
  // Several frames are needed because the injected releases arrive later than their presses, and
  // none of them may slip through either.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::PrimaryPointerDown());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  }
  for (const Vector2& v : reader->seen) EXPECT_EQ(v, Vector2(0.0f));
  // The cover hears of each press once, in order and with its position; releases, keys and
  // scrolling do not reach the callback.
  EXPECT_EQ(pressed, (std::vector<Vector2>{{10.0f, 20.0f}, {30.0f, 40.0f}}));

  // Gone, the held stick and axis read again; the finger pressed before stays cancelled.
  inject().TouchMove(0, {600.0f, 500.0f});
  // The stick and the axis were held throughout and come back without being injected again. Finger
  // 0 was cancelled, so its move does not bring it back and the touch count stays 0.
  input.Uncover(&cover);
  Step();
  EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  inject().Tap({10.0f, 20.0f});
  Step();
  EXPECT_TRUE(Input::PrimaryPointerDown());
  // Still two entries: the last tap went to the game and not to the removed cover.
  EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
