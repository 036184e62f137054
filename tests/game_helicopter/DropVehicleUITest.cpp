/*
 * Drives the vehicle drop button through its provider's static calls: Show builds a window from a
 * template, the window rises and fades in for about half a second, and only then do presses reach
 * the static click event. Provider::Hide drops the window at once, whereas the window's own Hide
 * plays an animation and leaves the object in place. One test therefore works on the window
 * directly to reach the states between shown and hidden.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

namespace {

using Provider = Core::UI::Providers::DropVehicleUIProvider;

// Sets up the camera and the UI root and fills in the template before waking the provider, then
// counts presses in `pressed`. The template gives each window a button inside a parent with its
// own canvas group, transparent at first.
class DropVehicleUITest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    root = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    root->ManualAwake();
    provider.dropVehicleUIPrefab = Engine::UI::UITemplate("DropVehicleUI", [](Engine::GameObject& go) {
      auto ui = go.AddComponent<Core::UI::DropVehicleUI>();
      auto content = Engine::UI::CreateUIObject("Content", go.transform());
      ui->content = content->transform();
      auto parent = Engine::UI::CreateUIObject("ButtonParent", content->transform());
      ui->dropButtonParrent = parent->transform();
      ui->buttonParrentCanvasGroup = parent->AddComponent<Engine::UI::CanvasGroup>();
      ui->buttonParrentCanvasGroup->SetAlpha(0.0f);
      ui->dropButton = Engine::UI::CreateUIObject("Drop", parent->transform())->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    clicks = Provider::OnDropButtonClick.Add([this] { ++pressed; });
  }
  void TearDown() override {
    // The event is static and outlives the test, while the listener captures `this`; left in
    // place, it would be called on a destroyed fixture.
    Provider::OnDropButtonClick.Remove(clicks);
    WorldTest::TearDown();
  }

  Provider provider;
  Engine::Ptr<Core::UI::UIRoot> root;
  Engine::SubscriptionId clicks{};
  int pressed = 0;
};

TEST_F(DropVehicleUITest, ShowMakesOneButtonWhosePressIsAnnouncedAndHideRemovesIt) {
  Provider::Show();
  auto button = provider.spawnedDropVehicleUI;
  ASSERT_TRUE(button);
  Provider::Show();
  EXPECT_EQ(provider.spawnedDropVehicleUI, button) << "a second Show keeps the one button";
  button->dropButton->Press();
  EXPECT_EQ(pressed, 0) << "not pressable before it is in place";
  // Slightly more than the half second the entrance takes, so the same press that was dropped
  // before now counts.
  Advance(0.55);
  button->dropButton->Press();
  EXPECT_EQ(pressed, 1);

  const Engine::Vector3 point(3, 1, 8);
  // The position goes to the button's parent, which leaves the button's own local height free for
  // the rise from -100 to 0.
  Provider::UpdatePosition(point);
  EXPECT_EQ(button->dropButtonParrent->position(), Engine::Camera::main()->WorldToScreenPoint(point));

  Provider::Hide();
  EXPECT_FALSE(Provider::IsShown());
  // IsShown turns false at once, but the object itself is gone only after the next frame.
  Step();
  EXPECT_FALSE(button) << "the button is removed";
  // Both calls must be harmless with no window left.
  Provider::Hide();
  Provider::UpdatePosition(point);
}

TEST_F(DropVehicleUITest, WithoutATemplateNothingIsShownAndTheReasonIsLogged) {
  provider.dropVehicleUIPrefab = {};
  Provider::Show();
  EXPECT_FALSE(Provider::IsShown());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DropVehicleUIProvider has no button template; the leave button is not shown."));
}

TEST_F(DropVehicleUITest, TheButtonRisesAndFadesInAndAHideDuringThatRemovesItAtOnce) {
  // Called before any Show, this must neither fail nor create a window.
  Provider::UpdatePosition(Engine::Vector3(1, 2, 3));
  EXPECT_FALSE(Provider::IsShown()) << "nothing before the first show";
  Provider::Show();
  auto window = provider.spawnedDropVehicleUI;
  ASSERT_TRUE(window);
  auto* drop = window->dropButton->transform();
  EXPECT_FLOAT_EQ(window->buttonParrentCanvasGroup->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(drop->localPosition().y, -100.0f);
  Advance(0.25);
  EXPECT_GT(window->buttonParrentCanvasGroup->alpha(), 0.0f);
  EXPECT_LT(window->buttonParrentCanvasGroup->alpha(), 1.0f);
  // Comes 0.25 s into the entrance. Had it started the animation again, the 0.3 s that follow
  // would leave the alpha below 1.
  Provider::Show();
  Advance(0.3);
  EXPECT_FLOAT_EQ(window->buttonParrentCanvasGroup->alpha(), 1.0f) << "a show while showing changes nothing";
  EXPECT_NEAR(drop->localPosition().y, 0.0f, 1e-3f);

  // No frame passes between the two calls, so the new window is made without waiting for the old
  // one to disappear.
  Provider::Hide();
  Provider::Show();
  auto again = provider.spawnedDropVehicleUI;
  ASSERT_TRUE(again);
  EXPECT_NE(again.get(), window.get()) << "a new window after a hide";
  Advance(0.1);
  Provider::Hide();
  EXPECT_FALSE(Provider::IsShown()) << "gone mid-animation";
  Step();
  EXPECT_FALSE(again);
  EXPECT_FALSE(window);
}

TEST_F(DropVehicleUITest, TheButtonIgnoresAHideWhileShowingAndAShowWhileHiding) {
  Provider::Show();
  auto button = provider.spawnedDropVehicleUI;
  ASSERT_TRUE(button);
  // Used directly because the provider's Hide would remove the window instead of animating it.
  Core::UI::DropVehicleUI& view = *button;
  Advance(0.2);
  view.Hide();
  EXPECT_TRUE(view.isShowProcess) << "a hide during the show is ignored";
  EXPECT_FALSE(view.isHideProcess);
  // Makes 0.6 s since the Show, enough for the entrance to finish although a Hide came at 0.2 s.
  Advance(0.4);
  EXPECT_TRUE(view.isShowed);
  EXPECT_TRUE(view.buttonParrentCanvasGroup->interactable()) << "pressable once in place";

  view.Hide();
  EXPECT_FALSE(view.buttonParrentCanvasGroup->interactable()) << "not pressable from the hide on";
  Advance(0.2);
  view.Show();
  EXPECT_TRUE(view.isHideProcess) << "a show during the hide is ignored";
  // Again 0.6 s in total, now from the accepted Hide. Had the Show at 0.2 s been taken, the
  // content would be active here.
  Advance(0.4);
  EXPECT_FALSE(view.isShowed);
  EXPECT_FALSE(view.isHideProcess);
  EXPECT_FALSE(view.content->gameObject()->activeSelf());
  EXPECT_FALSE(view.buttonParrentCanvasGroup->blocksRaycasts());
  EXPECT_NEAR(view.dropButton->transform()->localPosition().y, -100.0f, 1e-3f);
}

TEST_F(DropVehicleUITest, EachPressIsAnnouncedOnceAndWithoutListenersAPressDoesNothing) {
  Provider::Show();
  auto window = provider.spawnedDropVehicleUI;
  Advance(0.55);
  window->dropButton->Press();
  window->dropButton->Press();
  EXPECT_EQ(pressed, 2);
  Provider::OnDropButtonClick.Remove(clicks);
  window->dropButton->Press();
  EXPECT_EQ(pressed, 2);
  Provider::HideImmediately();
  EXPECT_FALSE(Provider::IsShown());
}

}  // namespace
