#include <gtest/gtest.h>

#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"
#include "game/Core/UI/Settings/GraphicsSettingsUI.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

namespace UI = Engine::UI;
using Core::UI::GraphicsSettingsUI;

class FeatureScreens : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<GraphicsSettingsUI> MakeGraphics() {
    auto root = UI::CreateUIObject("Graphics");
    auto screen = root->AddComponent<GraphicsSettingsUI>();
    screen->leftButton = UI::CreateUIObject("Left", root->transform())->AddComponent<UI::Button>();
    screen->rightButton = UI::CreateUIObject("Right", root->transform())->AddComponent<UI::Button>();
    screen->autoToggle = UI::CreateUIObject("Auto", root->transform())->AddComponent<UI::Toggle>();
    screen->qualityBar = UI::CreateUIObject("Bar", root->transform())->AddComponent<Core::UI::CustomSlider>();
    screen->OnQualitySettingsChanged.Add([this](int level) { events.push_back("quality " + std::to_string(level)); });
    screen->OnAutoSettingsChanged.Add([this](bool on) { events.push_back(on ? "auto on" : "auto off"); });
    return screen;
  }
  std::vector<std::string> events;
};

TEST_F(FeatureScreens, ManualStepsClampAndSwitchAutoOff) {
  auto screen = MakeGraphics();
  screen->Init(9, true);
  EXPECT_EQ(screen->currentLevel(), 3);
  EXPECT_FLOAT_EQ(screen->qualityBar->value, 1.0f);
  EXPECT_TRUE(screen->autoToggle->isOn());
  EXPECT_TRUE(events.empty());

  screen->rightButton->Press();  // already at the top: nothing
  EXPECT_TRUE(events.empty());
  screen->leftButton->Press();
  EXPECT_EQ(events, (std::vector<std::string>{"quality 2", "auto off"}));
  EXPECT_FALSE(screen->autoToggle->isOn());

  events.clear();
  screen->autoToggle->SetIsOn(true);
  EXPECT_EQ(events, std::vector<std::string>{"auto on"});
  screen->SetQualitySettings(-4);
  EXPECT_EQ(screen->currentLevel(), 0);
}

TEST_F(FeatureScreens, CharacterSelectionStoresTheChoiceAndContinues) {
  Orvanta::ResetForNewRun();
  OrvantaSpace::OrvantaManager::initialized = true;
  Infrastructure::Services::ServiceLocator locator;
  locator.Init();
  Infrastructure::Services::GlobalData globalData;
  locator.Register(&globalData);
  std::vector<std::string> sent;
  auto listener = Orvanta::OnEventSent().Add([&](const std::string& name, const std::string&) { sent.push_back(name); });

  auto root = UI::CreateUIObject("Selection");
  auto content = UI::CreateUIObject("Content", root->transform());
  content->SetActive(false);
  auto warning = UI::CreateUIObject("Warning", root->transform());
  warning->SetActive(false);
  root->SetActive(false);
  auto screen = root->AddComponent<Core::UI::CharacterSelectionUI>();
  screen->content = content;
  screen->noNameWarning = warning;
  screen->inputField = UI::CreateUIObject("Name", root->transform())->AddComponent<UI::InputField>();
  root->SetActive(true);

  int continued = 0;
  Infrastructure::GameStates::UIEventsProvider::InvokeCharacterSelectionStart([&] { ++continued; });
  Advance(0.5);
  EXPECT_FALSE(content->activeSelf());
  Advance(0.2);
  EXPECT_TRUE(content->activeSelf());

  screen->inputField->SetText("   ");
  screen->OnApplyButtonPressed();
  EXPECT_TRUE(warning->activeSelf());
  EXPECT_EQ(continued, 0);
  EXPECT_TRUE(sent.empty());

  screen->inputField->SetText("Ann");
  screen->SelectFemaleBar();
  screen->OnApplyButtonPressed();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(globalData.saveData->playerName.value(), "Ann");
  EXPECT_EQ(globalData.saveData->selectedPerson.value(), PersonType::Female);
  // The save id "character_selected" is a first-time step, not an event of its own.
  EXPECT_EQ(sent, std::vector<std::string>{"Character selected"});
  Orvanta::OnEventSent().Remove(listener);
  Orvanta::ResetForNewRun();
}

}  // namespace
