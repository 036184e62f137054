#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

namespace {

using Provider = Core::UI::Providers::DropVehicleUIProvider;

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
      ui->dropButton = Engine::UI::CreateUIObject("Drop", go.transform())->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    clicks = Provider::OnDropButtonClick.Add([this] { ++pressed; });
  }
  void TearDown() override {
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
  EXPECT_EQ(pressed, 1);

  const Engine::Vector3 point(3, 1, 8);
  Provider::UpdatePosition(point);
  EXPECT_EQ(button->transform()->position(), Engine::Camera::main()->WorldToScreenPoint(point));

  Provider::Hide();
  EXPECT_FALSE(Provider::IsShown());
  Step();
  EXPECT_FALSE(button) << "the button is removed";
  Provider::Hide();
  Provider::UpdatePosition(point);
}

TEST_F(DropVehicleUITest, WithoutATemplateNothingIsShownAndTheReasonIsLogged) {
  provider.dropVehicleUIPrefab = {};
  Provider::Show();
  EXPECT_FALSE(Provider::IsShown());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DropVehicleUIProvider has no button template; the leave button is not shown."));
}

}  // namespace
