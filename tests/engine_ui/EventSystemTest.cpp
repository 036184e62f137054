/*
 * Feeds simulated presses, moves and releases into a UI world and checks which object reacts and
 * in what order. Pointer calls only set the input state; the Step() after them lets the event
 * system raycast and deliver events, so a press and its release need a frame each. Screen
 * positions are pixels from the lower left corner of a 1080 x 1920 screen, while widgets are
 * placed relative to the canvas centre. The derived fixture puts the canvas into the world, where
 * a camera's ray decides the hit.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace UITest {
namespace {

// Records the pointer events reaching its object.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerExitHandler,
                 public IDropHandler {
 public:
  // One list for all handlers keeps the order across event kinds, which the tests compare as a
  // whole.
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnDrop(PointerEventData&) override { events.push_back("drop"); }
};

// Sits beside a Recorder on the same object, which shows that a press is delivered to both
// components and not just to the first.
class Dragged : public Behaviour, public IDragHandler, public IPointerDownHandler {
 public:
  int drags = 0;
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnPointerDown(PointerEventData&) override {}
};

class EventSystemTest : public UIWorld {
 protected:
  void SetUp() override {
    UIWorld::SetUp();
    // Must follow the base SetUp, which prepares the world the event system lives in.
    CreateEventSystem();
  }
  // A button of the given size at an anchored position from the canvas centre.
  Ptr<Button> MakeButton(Canvas& canvas, const std::string& name, Vector2 size, Vector2 at = {0, 0}) {
    RectTransform* rt = Child(canvas.rectTransform(), name, size);
    rt->SetAnchoredPosition(at);
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject()->AddComponent<Button>();
  }
  // Press and release are separated by a frame so that both are seen. The pointer stays at p
  // afterwards, no longer pressed.
  void Tap(Vector2 p) {
    Pointer::Press(p);
    Step();
    Pointer::Release();
    Step();
  }
  // Half of 1080 x 1920; a widget with anchored position (x, y) has its centre at (540 + x, 960 +
  // y).
  static constexpr Vector2 kCentre{540, 960};
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostButtonAcrossCanvases) {
  auto back = CreateCanvas("Back", 0);
  auto front = CreateCanvas("Front", 10);
  auto full = MakeButton(*back, "Full", {1080, 1920});
  auto small = MakeButton(*front, "Small", {200, 200});
  int fullClicks = 0, smallClicks = 0;
  full->onClick.AddListener([&] { ++fullClicks; });
  small->onClick.AddListener([&] { ++smallClicks; });

  Tap(kCentre);
  EXPECT_EQ(smallClicks, 1);
  EXPECT_EQ(fullClicks, 0);
  // The small button covers 440 to 640 across and 860 to 1060 up, so this point meets only the
  // full-screen one.
  Tap({100, 100});
  EXPECT_EQ(fullClicks, 1);

  // Sorting order outranks hierarchy order; with equal orders the later root canvas is on top.
  front->SetSortingOrder(-5);
  // Front is now at -5, below Back at 0, so the full-screen button covers the small one.
  Tap(kCentre);
  EXPECT_EQ(fullClicks, 2);
  EXPECT_EQ(smallClicks, 1);
  // Both canvases are at 0 now, and Front wins as the later root.
  front->SetSortingOrder(0);
  Tap(kCentre);
  EXPECT_EQ(smallClicks, 2);
  // Becoming the first sibling puts Front before Back, which reverses the tie without touching the
  // sorting order.
  front->transform()->SetAsFirstSibling();
  Tap(kCentre);
  EXPECT_EQ(fullClicks, 3);
}

TEST_F(EventSystemTest, CanvasGroupsLetClicksThroughOrSwallowThem) {
  auto back = CreateCanvas("Back", 0);
  auto front = CreateCanvas("Front", 10);
  auto full = MakeButton(*back, "Full", {1080, 1920});
  auto small = MakeButton(*front, "Small", {200, 200});
  int fullClicks = 0, smallClicks = 0;
  full->onClick.AddListener([&] { ++fullClicks; });
  small->onClick.AddListener([&] { ++smallClicks; });
  // The group sits on the canvas object and governs the button below it in the hierarchy.
  auto group = front->gameObject()->AddComponent<CanvasGroup>();

  // The raycast passes through the whole group, so the canvas behind gets the click.
  group->SetBlocksRaycasts(false);
  Tap(kCentre);
  EXPECT_EQ(fullClicks, 1);
  EXPECT_EQ(smallClicks, 0);

  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Tap(kCentre);  // hit, but not interactable: nobody clicks
  EXPECT_EQ(fullClicks, 1);
  EXPECT_EQ(smallClicks, 0);
  EXPECT_EQ(small->currentSelectionState(), Selectable::SelectionState::Disabled);

  group->SetInteractable(true);
  // The group's flag and the button's own must both be on for a click; here the group allows it
  // and the button does not.
  small->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(smallClicks, 0);
  small->SetInteractable(true);
  Tap(kCentre);
  EXPECT_EQ(smallClicks, 1);
}

TEST_F(EventSystemTest, LaterSiblingsAndMasksDecideTheHit) {
  auto canvas = CreateCanvas("Canvas");
  auto first = MakeButton(*canvas, "First", {300, 300});
  // First covers 390 to 690 across and Second, shifted by 100, covers 490 to 790, so the point at
  // x = 600 lies in both.
  auto second = MakeButton(*canvas, "Second", {300, 300}, {100, 0});
  second->gameObject()->SetTag("Popup");
  auto hits = EventSystem::RaycastAll({600, 960});
  ASSERT_EQ(hits.size(), 2u);
  // Hits are ordered from the top down, and the later sibling is on top.
  EXPECT_EQ(hits[0].gameObject.get(), second->gameObject());
  EXPECT_EQ(hits[1].gameObject.get(), first->gameObject());
  EXPECT_EQ(hits[0].gameObject->tag(), "Popup");

  // A mask above the second button clips it away outside the mask's rectangle.
  RectTransform* mask = Child(canvas->rectTransform(), "Mask", {100, 100});
  mask->gameObject()->AddComponent<RectMask2D>();
  second->transform()->SetParent(mask, true);
  // The mask covers 490 to 590 across, so x = 600 is still inside the button's rectangle but 10
  // pixels outside the mask.
  hits = EventSystem::RaycastAll({600, 960});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), first->gameObject());

  Pointer::MoveTo({5, 5});
  Step();
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  Pointer::MoveTo({540, 960});
  Step();
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TapSequenceAndDragRouting) {
  auto canvas = CreateCanvas("Canvas");
  RectTransform* a = Child(canvas->rectTransform(), "A", {200, 200});
  a->SetAnchoredPosition({-300, 0});
  auto aRec = a->gameObject()->AddComponent<Recorder>();
  a->gameObject()->AddComponent<Image>();
  auto drag = a->gameObject()->AddComponent<Dragged>();
  RectTransform* b = Child(canvas->rectTransform(), "B", {200, 200});
  b->SetAnchoredPosition({300, 0});
  auto bRec = b->gameObject()->AddComponent<Recorder>();
  b->gameObject()->AddComponent<Image>();

  Tap({240, 960});
  // The exit comes after the click: once the press is released the pointer no longer counts as
  // being over the object.
  EXPECT_EQ(aRec->events, (std::vector<std::string>{"down", "up", "click", "exit"}));

  // The recorder keeps what the tap left behind, so the drag needs an empty list.
  aRec->events.clear();
  Pointer::Press({240, 960});
  Step();
  // A covers 140 to 340 and B 740 to 940, so this stop is over neither. That is why A's exit comes
  // before its up.
  Pointer::MoveTo({540, 960});
  Step();
  Pointer::MoveTo({840, 960});
  Step();
  Pointer::Release();
  Step();
  // One drag per moved frame. The dragged object keeps receiving them after the pointer has left
  // it.
  EXPECT_EQ(drag->drags, 2);
  // The up goes to the object that was pressed, wherever the release happens. There is no click,
  // because the release was not over A.
  EXPECT_EQ(aRec->events, (std::vector<std::string>{"down", "exit", "up"}));
  // B was never pressed, so it gets the drop and then the exit, but no up.
  EXPECT_EQ(bRec->events, (std::vector<std::string>{"drop", "exit"}));
}

TEST_F(EventSystemTest, OneInjectedTapReachesTheWidgetsAndTheInputState) {
  auto canvas = CreateCanvas("Canvas");
  auto button = MakeButton(*canvas, "Button", {200, 200});
  auto recorder = button->gameObject()->AddComponent<Recorder>();
  InputInjector input(*world);

  // One call queues the whole tap: the first Step() delivers the press and the second the release,
  // so Tap() of the fixture is not used here.
  input.Tap(kCentre);
  Step();
  EXPECT_EQ(recorder->events, std::vector<std::string>{"down"});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Pointer::wentDownThisFrame());
  Step();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click", "exit"}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // The shorthand drives the same input: a press is the mouse's left button.
  Pointer::Press({100, 100});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
  Pointer::Release();
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The second press at (100, 100) misses the button, so the recorder still has the four events of
  // the first tap.
  EXPECT_EQ(recorder->events.size(), 4u);
}

// A 4 x 4 world-space canvas at the origin facing a camera 10 units in front of it.
class WorldSpaceCanvasTest : public EventSystemTest {
 protected:
  void SetUp() override {
    EventSystemTest::SetUp();
    auto go = CreateUIObject("WorldCanvas");
    canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    go->AddComponent<GraphicRaycaster>();
    // Switched from screen space, it keeps the screen's rectangle until given its own.
    RectTransform* rt = RectOf(*go);
    rt->SetSizeDelta({4, 4});
    // Scale 1 at the origin makes one canvas unit one world unit, so the sizes below can be read
    // as world coordinates.
    rt->SetLocalScale(Vector3(1.0f));
    rt->SetPosition(Vector3(0.0f));
    // Covers x from 0.5 to 1.5 and y from -0.5 to 0.5, which leaves the canvas centre free.
    button = MakeButton(*canvas, "Button", {1, 1}, {1, 0});
    button->onClick.AddListener([this] { ++clicks; });
  }
  Ptr<Camera> MakeCamera(const std::string& name, Vector3 at, bool main) {
    auto go = GameObject::Create(name);
    // The tag is what makes this camera the fallback for a canvas without a camera of its own.
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    return go->AddComponent<Camera>();
  }
  Ptr<Canvas> canvas;
  Ptr<Button> button;
  int clicks = 0;
};

TEST_F(WorldSpaceCanvasTest, TheEventCameraRayFindsTheGraphic) {
  Tap(kCentre);
  EXPECT_EQ(clicks, 0) << "no camera sees the canvas";

  auto main = MakeCamera("Main Camera", {0, 0, -10}, true);
  // The target is chosen in world space and projected to pixels, so the test does not depend on
  // the field of view. The height 0.25 lies within the button's half unit.
  Vector3 onButton = main->WorldToScreenPoint({1, 0.25f, 0});
  // The centre ray meets the canvas at x = 0, half a unit short of the button's left edge.
  ASSERT_TRUE(EventSystem::RaycastAll(kCentre).empty()) << "the screen centre meets the canvas left of the button";
  auto hits = EventSystem::RaycastAll({onButton.x, onButton.y});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].eventCamera.get(), main.get());
  ExpectVec(hits[0].worldPosition, {1, 0.25f, 0});
  // Distance counts from the ray's origin, which need not be the camera's position.
  EXPECT_NEAR(hits[0].distance, Distance(main->ScreenPointToRay(Vector2(onButton)).origin, Vector3(1, 0.25f, 0)), 1e-3f);
  Tap({onButton.x, onButton.y});
  EXPECT_EQ(clicks, 1);

  // The canvas's own camera, shifted one unit right, sees the button at the screen centre.
  canvas->SetWorldCamera(MakeCamera("Side Camera", {1, 0, -10}, false));
  Tap(kCentre);
  EXPECT_EQ(clicks, 2);
  // From the side camera the same pixel meets the canvas one unit further right, at x = 2, beyond
  // the button's edge at 1.5.
  Tap({onButton.x, onButton.y});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WorldSpaceCanvasTest, ScreenSpaceCanvasesStayOnTopOfWorldSpaceOnes) {
  // Standing at x = 1, the camera sees the world button at the screen centre, right under the
  // overlay's button.
  auto main = MakeCamera("Main Camera", {1, 0, -10}, true);
  auto overlay = CreateCanvas("Overlay", -100);
  auto cover = MakeButton(*overlay, "Cover", {200, 200});
  int coverClicks = 0;
  cover->onClick.AddListener([&] { ++coverClicks; });
  // The orders, 100 against -100, favour the world canvas, so only the render mode can explain the
  // overlay's win.
  canvas->SetSortingOrder(100);
  Tap(kCentre);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 0);
  // With the cover gone the same tap reaches the world button, which proves that it was there to
  // be hit.
  cover->gameObject()->SetActive(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // Behind the camera the canvas cannot be hit.
  main->transform()->SetPosition({1, 0, 10});
  // The camera still looks along +z, and the canvas at z = 0 now lies behind it.
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndListenersCanBeRemoved) {
  auto canvas = CreateCanvas("Canvas");
  auto button = MakeButton(*canvas, "Button", {200, 200});
  // The returned id is the only handle for taking out a lambda, which cannot be compared.
  SubscriptionId failing = button->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
  // The exception does not leave Step(); it ends up in the log and later taps still work.
  Tap(kCentre);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken listener"));
  EXPECT_TRUE(button->onClick.RemoveListener(failing));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  button->onClick.RemoveAllListeners();
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DisabledEventSystemRoutesNothing) {
  auto canvas = CreateCanvas("Canvas");
  auto button = MakeButton(*canvas, "Button", {200, 200});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EventSystem::current()->SetEnabled(false);
  // A disabled event system is no longer the current one, so code that asks for it must expect
  // null.
  EXPECT_EQ(EventSystem::current(), nullptr);
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  // The pointer state still follows press and release; only the delivery to widgets stops.
  EXPECT_FALSE(Pointer::isPressed());
}

TEST_F(EventSystemTest, ToggleAndSliderFollowThePointer) {
  auto canvas = CreateCanvas("Canvas");
  RectTransform* t = Child(canvas->rectTransform(), "Toggle", {100, 100});
  t->SetAnchoredPosition({0, 400});
  t->gameObject()->AddComponent<Image>();
  auto toggle = t->gameObject()->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Tap({540, 1360});
  // A new toggle is on, so the first tap turns it off.
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, std::vector<bool>{false});

  // A 400-wide slider: handle area and fill area stretched over it.
  RectTransform* s = Child(canvas->rectTransform(), "Slider", {400, 40});
  s->gameObject()->AddComponent<Image>();
  auto recorder = s->gameObject()->AddComponent<Recorder>();
  RectTransform* fillArea = Child(s, "Fill Area");
  // The arguments are lower anchor, upper anchor, anchored position and size delta; anchors 0 to 1
  // with zero offsets fill the parent.
  fillArea->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform* fill = Child(fillArea, "Fill");
  fill->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto slider = s->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  // Setting the plain field fillRect triggers nothing, so the fill is brought in line by hand.
  slider->UpdateVisuals();
  float reported = -1.0f;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });

  // The slider covers 340 to 740, and (440 - 340) / 400 = 0.25. The value shows as the fill's
  // right anchor.
  Tap({440, 960});  // a quarter of the way along
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(reported, 0.25f, 1e-4f);
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
  // The slider reacts to the press without keeping it from the recorder on the same object.
  EXPECT_EQ(recorder->events.front(), "down");
  EXPECT_NE(std::find(recorder->events.begin(), recorder->events.end(), "up"), recorder->events.end());

  // The value is clamped to 1, and the listener still holds the 0.25 of the tap.
  slider->SetValueWithoutNotify(2.0f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_NEAR(reported, 0.25f, 1e-4f);
}

TEST_F(EventSystemTest, InputFieldTakesAndLosesFocus) {
  auto canvas = CreateCanvas("Canvas");
  RectTransform* f = Child(canvas->rectTransform(), "Field", {400, 80});
  f->gameObject()->AddComponent<Image>();
  auto field = f->gameObject()->AddComponent<InputField>();
  RectTransform* label = Child(f, "Text");
  field->textComponent = label->gameObject()->AddComponent<Text>();
  field->SetCharacterLimit(8);
  // Returning 0 drops the character.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == U'!' ? 0 : c; };
  std::vector<std::string> values, ended;
  field->onValueChanged.AddListener([&](const std::string& v) { values.push_back(v); });
  field->onEndEdit.AddListener([&](const std::string& v) { ended.push_back(v); });

  // Without focus, typed text is ignored.
  field->ProcessText("ignored");
  EXPECT_EQ(field->text(), "");
  Tap(kCentre);
  ASSERT_TRUE(field->isFocused());
  // The exclamation mark is dropped and does not count. The limit is in characters, not bytes: the
  // eight kept here take ten bytes, since each accented letter needs two.
  field->ProcessText("Hi! \xC3\xA9t\xC3\xA9 and more");
  EXPECT_EQ(field->text(), "Hi \xC3\xA9t\xC3\xA9 a");
  EXPECT_EQ(field->textComponent->text(), field->text());
  // Removes the last character, the "a", and reports the shortened text.
  field->ProcessBackspace();
  EXPECT_EQ(values.back(), "Hi \xC3\xA9t\xC3\xA9 ");

  Tap({50, 50});  // pressing elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Hi \xC3\xA9t\xC3\xA9 "});

  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetTextWithoutNotify("");
  field->ActivateInputField();
  // Only a leading minus and digits pass, so the letter and the second minus fall out.
  field->ProcessText("-12a-3");
  EXPECT_EQ(field->text(), "-123");
  field->DeactivateInputField();
  EXPECT_EQ(ended.back(), "-123");
}

}  // namespace
}  // namespace UITest
