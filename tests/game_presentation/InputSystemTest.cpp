#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;
using Core::UI::Providers::InputUIProvider;

namespace {

class InputSystemTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<ServiceLocator>();
    locator->Init();
    provider.inputUIPrefab = Engine::Template("JoystickScreen", [](Engine::GameObject& root) {
      auto reader = root.AddComponent<Core::UI::InputReader>();
      auto area = Engine::GameObject::Create("JoystickArea");
      area->transform()->SetParent(root.transform(), false);
      reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
      area->AddComponent<Engine::VirtualJoystick>();
    });
    input.inputUIProvider = &provider;
    locator->Register(&input);
  }
  void TearDown() override {
    locator.reset();
    WorldTest::TearDown();
  }
  Core::UI::InputReader* Screen() const { return provider.spawnedInputUI.get(); }
  bool InputOn() const {
    auto* s = Screen();
    return s && s->inputField->gameObject()->activeSelf() && s->inputField->alpha() == 1.0f &&
           s->inputField->interactable() && s->inputField->blocksRaycasts() && s->joystick->isTrackingOwnInput();
  }

  std::unique_ptr<ServiceLocator> locator;
  InputUIProvider provider;
  InputSystem input;
};

TEST_F(InputSystemTest, EachNewPressRaisesOnceWithItsPosition) {
  std::vector<Engine::Vector2> presses;
  input.OnPointerDownEvent.Add([&](Engine::Vector2 p) { presses.push_back(p); });
  Engine::InputInjector inject(*world);
  inject.TouchBegin(0, {100.0f, 200.0f});
  Step(5);
  inject.TouchEnd(0);
  Step(2);
  inject.MouseDown({300.0f, 400.0f});
  Step(3);
  EXPECT_EQ(presses, (std::vector<Engine::Vector2>{{100.0f, 200.0f}, {300.0f, 400.0f}}));
}

TEST_F(InputSystemTest, TheJoystickScreenIsMadeOnFirstUseAndFollowsTheLastCall) {
  EXPECT_FALSE(Screen());
  InputSystem::InputEnable(false);
  ASSERT_TRUE(Screen());
  auto* first = Screen();
  EXPECT_FALSE(Screen()->inputField->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Screen()->inputField->alpha(), 0.0f);
  EXPECT_FALSE(Screen()->inputField->interactable());
  EXPECT_FALSE(Screen()->joystick->isTrackingOwnInput());
  InputSystem::InputEnable(true);
  EXPECT_EQ(Screen(), first);
  EXPECT_TRUE(InputOn());
}

TEST_F(InputSystemTest, InterstitialBlocksInputForAFrameAndATenthOfASecond) {
  InputSystem::InputEnable(true);
  AdsProvider::OnInterstitialStart.Invoke();
  EXPECT_FALSE(InputOn());
  Step(3);  // 0.05 s
  EXPECT_FALSE(InputOn());
  // The end replaces the start's block and also ends with input on.
  AdsProvider::OnInterstitialEnd.Invoke();
  Advance(0.1);
  EXPECT_FALSE(InputOn());
  Step(2);
  EXPECT_TRUE(InputOn());
  Advance(1.0);
  EXPECT_TRUE(InputOn());
}

class WorldRaycastTriggerTest : public InputSystemTest {
 protected:
  void SetUp() override {
    InputSystemTest::SetUp();
    auto cam = Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  }
  Engine::Ptr<Core::Helpers::WorldRaycastTrigger> Target(float distance, std::vector<Core::Helpers::Tag> tags = {}) {
    auto go = Engine::GameObject::Create("Target");
    go->transform()->SetPosition({0.0f, 0.0f, distance - 10.0f});
    go->AddComponent<Engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
    auto t = go->AddComponent<Core::Helpers::WorldRaycastTrigger>();
    t->exceptionTags = std::move(tags);
    t->OnTriggered.Add([this] { ++triggered; });
    return t;
  }
  void UIOverEverything() {
    auto canvas = Engine::UI::CreateCanvas("Canvas");
    auto button = Engine::UI::CreateUIObject("Button", canvas->transform());
    button->SetTag("Untagged");
    auto* rect = Engine::UI::RectOf(*button);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    button->AddComponent<Engine::UI::Image>();
  }
  void TapCentre() {
    Engine::InputInjector(*world).Tap({540.0f, 960.0f});
    Step(3);
  }
  int triggered = 0;
};

TEST_F(WorldRaycastTriggerTest, TapOnItsColliderWithinReach) {
  struct Case {
    float distance;
    int triggered;
  };
  for (Case k : {Case{20.0f, 1}, Case{250.0f, 0}}) {
    triggered = 0;
    auto t = Target(k.distance);
    Step();
    TapCentre();
    EXPECT_EQ(triggered, k.triggered) << k.distance;
    Engine::Object::DestroyImmediate(t->gameObject());
  }
}

TEST_F(WorldRaycastTriggerTest, UserInterfaceBlocksOnlyWhenExceptionTagsAreGiven) {
  UIOverEverything();
  struct Case {
    std::vector<Core::Helpers::Tag> tags;
    int triggered;
  };
  for (const Case& k : {Case{{}, 1}, Case{{{"Ignored"}}, 0}, Case{{{"Untagged"}}, 1}}) {
    triggered = 0;
    auto t = Target(20.0f, k.tags);
    Step();
    TapCentre();
    EXPECT_EQ(triggered, k.triggered) << k.tags.size();
    Engine::Object::DestroyImmediate(t->gameObject());
  }
}

}  // namespace
