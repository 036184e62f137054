// The assistant choice: the window queued in the popup chain answers the spot's callback with the
// plain kind while it is still registered and then goes; the start-up switch answers without it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/WorldFixture.h"

namespace AssistantTests {
namespace {

using Core::Spawners::AssistantType;
using Core::UI::Providers::AssistantSelectionUIProvider;
using Switches = ::Infrastructure::Services::GlobalData;

// Builds a small selection window by hand and drives it through the provider's static Init and
// Show. The provider, the chain and the data are plain members, so the pointers handed out to them
// stay valid only as long as the fixture.
class SelectionTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The switches are static and would carry over from one test to the next, so they are reset
    // both here and in TearDown.
    Switches::ResetStartupSwitches();
    root = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    root->ManualAwake();
    provider.assistantSelectionUIPrefab = Engine::UI::UITemplate("AssistantSelectionUI", [](Engine::GameObject& go) {
      auto window = go.AddComponent<AssistantSelectionUI>();
      auto content = Engine::UI::CreateUIObject("Content", go.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      // The content starts switched off, so the window can exist after Init without being on
      // screen.
      content->SetActive(false);
      auto bar = Engine::UI::CreateUIObject("Bar", content->transform());
      window->assistantsBars.push_back({AssistantType::Default, bar->AddComponent<Engine::UI::Image>(),
                                        Engine::UI::CreateUIObject("Text", bar->transform())->AddComponent<Engine::UI::Text>()});
      window->commonApplyButton = Engine::UI::CreateUIObject("Hire", content->transform())->AddComponent<Engine::UI::Button>();
      auto rv = Engine::UI::CreateUIObject("Video", content->transform());
      // The authored place of the video button. The shop test expects x to become 0 while the shop
      // is off and 120 again once it is on, with y at -40 throughout.
      rv->transform()->SetLocalPosition({120.0f, -40.0f, 0.0f});
      window->rvApplyButton = rv->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    // The chain gets its provider list before its own ManualAwake, and the provider has been woken
    // before that.
    chain.allUIChainProviders_Editor = {Engine::Ptr<Engine::DataAsset>(&provider)};
    chain.ManualAwake();
    plain.assistantType = AssistantType::Default;
    plain.description = "Carries hot dogs";
  }
  void TearDown() override {
    Switches::ResetStartupSwitches();
    // Also static, and set to true by the shop test.
    Core::Shop::ShopController::IsShopEnabled = false;
    WorldTest::TearDown();
  }
  // Gives null when no window is spawned, which is how a test sees that it has gone.
  AssistantSelectionUI* Window() const { return provider.spawnedAssistantSelectionUI.get(); }

  Engine::Ptr<Core::UI::UIRoot> root;
  AssistantSelectionUIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
  AssistantData plain;
};

// Follows one choice from start to end: Init spawns the window, Show queues it, a step brings it
// up and the press answers. The flag is read inside the callback, since after the press the window
// is already gone.
TEST_F(SelectionTest, ThePlainHireAnswersDefaultWhileTheWindowIsStillUpAndThenTheWindowGoes) {
  std::vector<AssistantType> answers;
  bool upWhenAnswered = false;
  AssistantSelectionUIProvider::Init({&plain}, [&](AssistantType type) {
    answers.push_back(type);
    upWhenAnswered = AssistantSelectionUIProvider::IsShowed();
  });
  ASSERT_TRUE(Window());
  EXPECT_EQ(Window()->assistantsBars[0].description->text(), "Carries hot dogs") << "no localized text: the plain one";
  EXPECT_FALSE(AssistantSelectionUIProvider::IsShowed()) << "shown only when its turn comes";
  AssistantSelectionUIProvider::Show();
  Step();
  ASSERT_TRUE(AssistantSelectionUIProvider::IsShowed());
  Window()->commonApplyButton->Press();
  EXPECT_EQ(answers, std::vector<AssistantType>{AssistantType::Default});
  EXPECT_TRUE(upWhenAnswered);
  // No step lies between the press and this check, so hiding and despawning must finish within the
  // press.
  EXPECT_FALSE(Window()) << "hidden and despawned";
  // One more step shows that the answer is not given a second time.
  Step();
  EXPECT_EQ(answers.size(), 1u);
}

// The shop flag is set between two Init calls, so the second one has to put the button back and
// not leave it at the centred position from the first.
TEST_F(SelectionTest, TheVideoButtonIsCentredWhileTheShopIsOffAndBackInItsPlaceOnceItIsOn) {
  AssistantSelectionUIProvider::Init({&plain}, [](AssistantType) {});
  EXPECT_EQ(Window()->rvApplyButton->transform()->localPosition(), Engine::Vector3(0.0f, -40.0f, 0.0f));
  Core::Shop::ShopController::IsShopEnabled = true;
  AssistantSelectionUIProvider::Init({&plain}, [](AssistantType) {});
  EXPECT_EQ(Window()->rvApplyButton->transform()->localPosition(), Engine::Vector3(120.0f, -40.0f, 0.0f));
}

// With the switch on, Show answers after a delay of 0.1 s and no window comes up. The checks stand
// on both sides of that delay: nothing at 0.05 s, one answer at 0.15 s.
TEST_F(SelectionTest, WithTheStartUpSwitchShowAnswersThePlainKindATenthOfASecondLaterWithoutAWindow) {
  Switches::autoAssistantSelect = true;
  std::vector<AssistantType> answers;
  // The callback is static, so one left by an earlier test would be answered here.
  AssistantSelectionUIProvider::onAssistantSelectCallback = nullptr;
  AssistantSelectionUIProvider::Show();
  // Five times the delay, so a late answer would have shown up by now.
  Advance(0.5);
  EXPECT_TRUE(answers.empty()) << "no callback stored yet: nothing";
  AssistantSelectionUIProvider::Init({&plain}, [&](AssistantType type) { answers.push_back(type); });
  AssistantSelectionUIProvider::Show();
  Advance(0.05);
  EXPECT_TRUE(answers.empty());
  Advance(0.1);
  EXPECT_EQ(answers, std::vector<AssistantType>{AssistantType::Default});
  EXPECT_FALSE(AssistantSelectionUIProvider::IsShowed());
  // The stored lambda refers to the local answers, so it must be cleared before that vector goes
  // out of scope.
  AssistantSelectionUIProvider::onAssistantSelectCallback = nullptr;
}

}  // namespace
}  // namespace AssistantTests
