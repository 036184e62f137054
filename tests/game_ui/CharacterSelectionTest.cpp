/*
 * Checks the hero selection window from its first frame to the confirmed choice, and the component
 * that gives a model the mesh of the saved hero. The fixture registers the save data and the step
 * helper on a service locator. Open builds the window by hand, starts it through UIEventsProvider
 * and passes a continuation that counts its calls. The tests then press buttons and read the
 * outcome from the save data, the helper's recorded steps and the events kept by PublisherPlugin.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices/PublisherPlugin.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Factory.h"
#include "game/Core/UI/CharacterSelection/CharacterMeshChanger.h"
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::CharacterSelectionUI;
using Engine::Devices::PublisherPlugin;

class CharacterSelectionTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Reset here and again in TearDown because the SDK is reached through static calls and
    // outlives the fixture.
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    locator.Init();
    locator.Register(&globalData);
    // Called by hand, since the helper is a plain fixture member, and only after the global data
    // has been registered.
    ftue.OnServiceCreated();
    locator.Register(&ftue);
  }
  void TearDown() override {
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  // The window as the location lays it out, started and handed the state's continuation.
  CharacterSelectionUI& Open() {
    auto root = Engine::UI::CreateUIObject("CharacterSelectionUI");
    // Kept inactive while it is put together, so that the window does not start with references
    // still unset; it is switched on once the wiring is complete.
    root->SetActive(false);
    window = root->AddComponent<CharacterSelectionUI>();
    window->content = Engine::UI::CreateUIObject("Content", root->transform());
    auto* content = window->content->transform();
    window->inputField = Engine::UI::CreateUIObject("Name", content)->AddComponent<Engine::UI::InputField>();
    window->inputFieldUpPlacement = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*Engine::UI::CreateUIObject("Up", content)));
    window->noNameWarning = Engine::UI::CreateUIObject("Warning", content);
    window->noNameWarning->SetActive(false);
    window->applyButton = Engine::UI::CreateUIObject("Apply", content)->AddComponent<Engine::UI::Button>();
    window->maleHeroButtons = {Engine::UI::CreateUIObject("Male", content)->AddComponent<Engine::UI::Button>()};
    window->femaleHeroButtons = {Engine::UI::CreateUIObject("Female", content)->AddComponent<Engine::UI::Button>()};
    for (auto* bar : {&window->maleHeroBar, &window->femaleHeroBar}) {
      bar->bar = Engine::GameObject::Create("Preview")->transform();
      bar->showPlacement = Engine::GameObject::Create("Shown")->transform();
      bar->hidePlacement = Engine::GameObject::Create("Hidden")->transform();
      // Moved 5 units aside so that the two placements differ; otherwise the position checks could
      // not tell a preview that came in from one that went out.
      bar->hidePlacement->SetPosition({5.0f, 0.0f, 0.0f});
    }
    root->SetActive(true);
    // Gives the window a frame to start before the event is raised. The wait after the event
    // covers the delay before the first selection and the arrival of the male preview.
    Step();
    Infrastructure::GameStates::UIEventsProvider::InvokeCharacterSelectionStart([this] { ++continued; });
    Advance(CharacterSelectionUI::kFirstSelectDelay + 0.5);
    return *window;
  }
  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
  // Joins number and id, as in "1 name_changed", so that one comparison checks the content and the
  // order of the recorded steps.
  std::vector<std::string> Steps() const {
    std::vector<std::string> ids;
    for (const auto& e : ftue.saveData.analyticsEvents) ids.push_back(std::to_string(e.eventNumber) + " " + e.eventID);
    return ids;
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Svc::FTUEAnalyticsHelper ftue;
  Engine::Ptr<CharacterSelectionUI> window;
  int continued = 0;
};

// A window without any of its references is enough to record step one, so the report depends
// neither on the layout nor on the start event. That window is destroyed before the full one is
// opened.
TEST_F(CharacterSelectionTest, TheWindowReportsStepOneAtStartShowsAfterItsDelayAndChoosesTheMaleHero) {
  auto root = Engine::UI::CreateUIObject("Bare");
  root->AddComponent<CharacterSelectionUI>();
  Step();
  EXPECT_EQ(Steps(), std::vector<std::string>{"1 name_changed"}) << "before the player does anything";
  Engine::Object::Destroy(root.get());
  Step();

  auto& w = Open();
  EXPECT_TRUE(w.content->activeSelf()) << "0.6 s after the start";
  EXPECT_EQ(w.inputField->text(), "Dude");
  EXPECT_EQ(w.CurrentSelectedBar(), &w.maleHeroBar);
  EXPECT_FALSE(w.maleHeroButtons[0]->interactable()) << "the chosen hero's button cannot be pressed";
  EXPECT_TRUE(w.femaleHeroButtons[0]->interactable());
  EXPECT_EQ(w.maleHeroBar.bar->position(), w.maleHeroBar.showPlacement->position()) << "the male preview has come in";

  w.femaleHeroButtons[0]->Press();
  EXPECT_EQ(w.CurrentSelectedBar(), &w.femaleHeroBar);
  EXPECT_TRUE(w.maleHeroButtons[0]->interactable());
  EXPECT_FALSE(w.femaleHeroButtons[0]->interactable());
  // The buttons change with the press itself, but the previews travel, so their positions are
  // compared only after a second.
  Advance(1.0);
  EXPECT_EQ(w.maleHeroBar.bar->position(), w.maleHeroBar.hidePlacement->position());
  EXPECT_EQ(w.femaleHeroBar.bar->position(), w.femaleHeroBar.showPlacement->position());
}

// "Random name" depends on whether the field was entered, not on the text: the second case keeps
// "Dude" and still reports False. Only the field that was never focused reports True.
TEST_F(CharacterSelectionTest, ConfirmingSavesTheNameAndHeroAndReportsWhetherTheNameWasTheOfferedOne) {
  const struct {
    const char* name;
    bool focus, female;
    const char* context;
    const char* saved;
  } cases[] = {
      {"untouched, male", false, false, "Gender: Male. Random name: True.", "Dude"},
      {"focused, default kept", true, false, "Gender: Male. Random name: False.", "Dude"},
      {"female, typed name", true, true, "Gender: Female. Random name: False.", "Dude Kim"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Events pile up over the cases, so the count is taken first and exactly one more is expected
    // after the press.
    const size_t reported = Contexts("Character selected").size();
    continued = 0;
    auto& w = Open();
    if (c.female) w.femaleHeroButtons[0]->Press();
    if (c.focus) {
      w.inputField->ActivateInputField();
      EXPECT_FALSE(w.applyButton->gameObject()->activeSelf()) << "hidden while typing";
      // The std::string makes this a comparison of text, as two char pointers would be compared by
      // address. Only " Kim" is typed, so the saved "Dude Kim" shows that focusing keeps the
      // offered name and typing adds to it.
      if (std::string(c.saved) != "Dude") w.inputField->ProcessText(" Kim");
      w.inputField->DeactivateInputField();
      Advance(1.0);
      EXPECT_TRUE(w.applyButton->gameObject()->activeSelf());
    }
    w.applyButton->Press();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(globalData.saveData->playerName.value(), c.saved);
    EXPECT_EQ(globalData.saveData->selectedPerson.value(), c.female ? PersonType::Female : PersonType::Male);
    const auto contexts = Contexts("Character selected");
    ASSERT_EQ(contexts.size(), reported + 1);
    EXPECT_EQ(contexts.back(), c.context);
    // The same two steps are expected in every case although the window opens three times: a step
    // that is already recorded is not added again.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1 name_changed", "2 character_selected"}));
    Engine::Object::Destroy(w.gameObject());
    Step();
  }
}

TEST_F(CharacterSelectionTest, ABlankNameIsRefusedWithTheWarningForOneAndAHalfSeconds) {
  auto& w = Open();
  // Three spaces rather than an empty text, so a check of the length alone would let this name
  // through.
  w.inputField->SetText("   ");
  w.applyButton->Press();
  EXPECT_TRUE(w.noNameWarning->activeSelf());
  w.applyButton->Press();  // while the warning is up: only the sound
  Advance(CharacterSelectionUI::kWarningTime + 0.1);
  EXPECT_FALSE(w.noNameWarning->activeSelf());
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(globalData.saveData->playerName.value(), "Guest") << "nothing saved";
  EXPECT_TRUE(Contexts("Character selected").empty());
}

TEST_F(CharacterSelectionTest, TheMeshChangerDressesItsModelAsTheSavedHeroEachTimeItComesOn) {
  auto male = Engine::Mesh::Create("male"), female = Engine::Mesh::Create("female"), own = Engine::Mesh::Create("own");
  const struct {
    PersonType hero;
    std::shared_ptr<Engine::Mesh> shown;
  } cases[] = {{PersonType::Male, male}, {PersonType::Female, female}, {PersonType::None, own}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hero));
    globalData.saveData->selectedPerson.SetValue(c.hero);
    auto model = Engine::GameObject::Create("Model");
    // Inactive until the parts are set, because the mesh is picked when the model comes on. It
    // starts with its own mesh, so the None case can show that this mesh is left in place.
    model->SetActive(false);
    auto renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(own);
    model->AddComponent<Core::UI::CharacterMeshChanger>()->changeParts = {{renderer, male, female}};
    model->SetActive(true);
    EXPECT_EQ(renderer->sharedMesh(), c.shown);
    Engine::Object::Destroy(model.get());
  }
}

}  // namespace
