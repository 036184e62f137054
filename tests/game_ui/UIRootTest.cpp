/*
 * Checks where the UI root places registered windows and how the joystick provider brings its
 * screen into that root. Windows go into layer objects named after their order, one for each order
 * value, and the tests read the result through Layers and the root's own registries. The joystick
 * tests use a provider of their own instead of MakeServices, so that the very first enabling can
 * be observed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "UIFixture.h"


namespace {

using UITest::UIRoot;
using UITest::Window;

using UIRootTest = UITest::UIFixture;

TEST_F(UIRootTest, LayersTakeTheirOrderAsIndexWhenFirstUsedClampedToTheChildrenPresent) {
  struct Case {
    std::vector<int> orders;
    std::vector<std::string> layers;
  };
  // A new layer is inserted at the index equal to its order, limited to the number of children at
  // that moment; the layers are not sorted. With 10 then 1, layer 10 lands at index 0 and layer 1
  // at index 1, so the smaller order is drawn later. With 0, 1, 3, 5, 7 and then 2, the last lands
  // at index 2 and pushes 3, 5 and 7 back.
  for (const Case& c : {Case{{10, 1}, {"--- 10 ---", "--- 1 ---"}},
                        Case{{1, 10}, {"--- 1 ---", "--- 10 ---"}},
                        Case{{1, 10, 2}, {"--- 1 ---", "--- 10 ---", "--- 2 ---"}},
                        Case{{0, 1, 3, 5, 7, 2}, {"--- 0 ---", "--- 1 ---", "--- 2 ---", "--- 3 ---", "--- 5 ---", "--- 7 ---"}},
                        Case{{5, 5}, {"--- 5 ---"}},
                        // A negative order puts its layer first.
                        Case{{1, -3}, {"--- -3 ---", "--- 1 ---"}}}) {
    SCOPED_TRACE(testing::PrintToString(c.orders));
    NewWorld();
    MakeRoot();
    for (int order : c.orders) UIRoot::RegisterUI(order, MakeWindow().get());
    EXPECT_EQ(Layers(), c.layers);
  }
}

TEST_F(UIRootTest, WindowsShareTheirOrdersLayerAndUnregisteringLeavesThemInPlace) {
  auto first = MakeWindow();
  auto second = MakeWindow();
  UIRoot::RegisterUI(3, first.get());
  UIRoot::RegisterUI(3, second.get());
  Engine::Transform* layer = root->registeredUIParentsByOrder.at(3)->transform();
  EXPECT_EQ(first->transform()->parent(), layer);
  // The layer covers the root, so a full-screen window under it covers the screen.
  auto* layerRect = dynamic_cast<Engine::UI::RectTransform*>(layer);
  ASSERT_NE(layerRect, nullptr);
  EXPECT_EQ(layerRect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(layerRect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(layerRect->sizeDelta(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(second->transform()->GetSiblingIndex(), 1) << "the one attached last is drawn on top";
  UIRoot::UnregisterUI(first.get());
  // Unregistering shrinks the registry from two to one but does not touch the hierarchy.
  EXPECT_EQ(root->registeredUI.size(), 1u);
  EXPECT_EQ(first->transform()->parent(), layer);
  UIRoot::UnregisterUI(first.get());  // not registered any more: nothing happens
  EXPECT_EQ(root->registeredUI.size(), 1u);
}

TEST_F(UIRootTest, TheJoystickScreenIsRegisteredOnceAtTheProvidersOrderWhenFirstEnabled) {
  Core::UI::Providers::InputUIProvider provider;
  provider.generalOrder = 4;
  provider.inputUIPrefab = Engine::Template("ui_root_joystick", [](Engine::GameObject& screen) {
    auto reader = screen.AddComponent<Core::UI::InputReader>();
    auto area = Engine::GameObject::Create("JoystickArea");
    area->transform()->SetParent(screen.transform(), false);
    reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
    area->AddComponent<Engine::VirtualJoystick>();
  });
  provider.InputEnable(true);
  ASSERT_TRUE(provider.spawnedInputUI);
  EXPECT_EQ(Layers(), std::vector<std::string>{"--- 4 ---"});
  EXPECT_EQ(provider.spawnedInputUI->transform()->parent(), root->registeredUIParentsByOrder.at(4)->transform());
  // Switching off and on must reuse the spawned screen; a second registration would make the count
  // 2.
  provider.InputEnable(false);
  provider.InputEnable(true);
  EXPECT_EQ(root->registeredUI.size(), 1u);
}

TEST_F(UIRootTest, WithoutARootTheScreenIsStillMadeAndEnabled) {
  // SetUp has already made a root, so the static is cleared to stand for a scene without one.
  UIRoot::Instance = nullptr;
  Core::UI::Providers::InputUIProvider provider;
  provider.inputUIPrefab = Engine::Template("ui_root_joystick_alone", [](Engine::GameObject& screen) {
    // The reader's inputField is left unset, so enabling must also work without a joystick area.
    screen.AddComponent<Core::UI::InputReader>();
  });
  provider.InputEnable(true);
  ASSERT_TRUE(provider.spawnedInputUI);
  EXPECT_EQ(provider.spawnedInputUI->transform()->parent(), nullptr);
}

}  // namespace
