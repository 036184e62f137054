/*
 * Plays the character selection screen from its start event to a confirmed choice. The event opens
 * the screen after a delay and carries the continuation; applying reads the input field, stores
 * name and person in the global data reached through the service locator, sends an analytics event
 * and calls the continuation. A blank name stops that path at the warning.
 */
#include <gtest/gtest.h>

#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

namespace UI = Engine::UI;

class FeatureScreens : public TestSupport::WorldTest {};

TEST_F(FeatureScreens, CharacterSelectionStoresTheChoiceAndContinues) {
  // The Orvanta state is static and outlives the test, so it is reset here and again at the end.
  Orvanta::ResetForNewRun();
  OrvantaSpace::OrvantaManager::initialized = true;
  Infrastructure::Services::ServiceLocator locator;
  locator.Init();
  Infrastructure::Services::GlobalData globalData;
  locator.Register(&globalData);
  std::vector<std::string> sent;
  // The listener holds a reference to the local vector, so it has to be removed before the test
  // returns.
  auto listener = Orvanta::OnEventSent().Add([&](const std::string& name, const std::string&) { sent.push_back(name); });

  auto root = UI::CreateUIObject("Selection");
  auto content = UI::CreateUIObject("Content", root->transform());
  content->SetActive(false);
  auto warning = UI::CreateUIObject("Warning", root->transform());
  warning->SetActive(false);
  // The root stays inactive while the component is added and its references are filled in, so
  // activation finds them set.
  root->SetActive(false);
  auto screen = root->AddComponent<Core::UI::CharacterSelectionUI>();
  screen->content = content;
  screen->noNameWarning = warning;
  screen->inputField = UI::CreateUIObject("Name", root->transform())->AddComponent<UI::InputField>();
  root->SetActive(true);

  int continued = 0;
  Infrastructure::GameStates::UIEventsProvider::InvokeCharacterSelectionStart([&] { ++continued; });
  // The content is still hidden at 0.5 and visible by 0.7.
  Advance(0.5);
  EXPECT_FALSE(content->activeSelf());
  Advance(0.2);
  EXPECT_TRUE(content->activeSelf());

  // Spaces alone count as no name: the warning appears, and neither the continuation nor an event
  // follows.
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
