// The character selection in the real game: the state loads its location, the player picks the
// female hero, types a name and confirms, and the game goes on in the saved location.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/devices/PublisherPlugin.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameCharacterSelectionState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "PlayFixture.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::CharacterSelectionUI;
using Engine::Devices::PublisherPlugin;

class CharacterSelectionPlayTest : public PlayFixture {
 protected:
  // The centre of a control where the screen shows it.
  static Engine::Vector2 CentreOf(const Engine::Component& control) {
    // The cast result is used unchecked, so the control must sit on a RectTransform. Corners 0 and
    // 2 are opposite each other, so half their sum is the middle: (100, 200) and (300, 260) give
    // (200, 230). Depth is dropped.
    const auto corners = dynamic_cast<Engine::UI::RectTransform*>(control.transform())->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
  }
  void TapAt(Engine::Vector2 point) {
    // Steps the world after the injected tap, so callers can check its effect as soon as this
    // returns.
    Engine::InputInjector(*world).Tap(point);
    Step(2);
  }
  // Reads the store itself rather than the live objects, so it proves the value was written. A
  // missing key parses as "{}" and, like unreadable JSON, gives -1.
  int SavedInt(const char* key) const {
    auto saved = Engine::Json::Parse(store->GetString(key, "{}"), key);
    return saved && saved->contains("currentValue") ? (*saved)["currentValue"].get<int>() : -1;
  }
  // Here a missing entry and a saved empty text both come back as "", so compare with a non-empty
  // text.
  std::string SavedText(const char* key) const {
    auto saved = Engine::Json::Parse(store->GetString(key, "{}"), key);
    return saved && saved->contains("currentValue") ? (*saved)["currentValue"].get<std::string>() : "";
  }
  // A missing entry reads as false, the same as a saved false; only a true result shows that
  // something was written.
  bool SavedFlag(const char* key) const {
    auto saved = Engine::Json::Parse(store->GetString(key, "{}"), key);
    return saved && saved->contains("currentValue") && (*saved)["currentValue"].get<bool>();
  }
  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
};

TEST_F(CharacterSelectionPlayTest, TheChosenHeroAndTypedNameAreSavedAndTheGameGoesOnInTheSavedLocation) {
  BootToCity();
  // An ASSERT that fails inside the boot helper only leaves that helper, so the test has to stop
  // itself here.
  ASSERT_FALSE(HasFatalFailure());
  auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
  ASSERT_TRUE(loader && loader->StateMachine());
  auto* machine = loader->StateMachine();
  machine->Enter<Infrastructure::GameStates::GameCharacterSelectionState>();

  Engine::Ptr<CharacterSelectionUI> window;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Looked up again on each poll, because the window exists only once its location has
        // loaded. The capture by reference leaves the found window in place for the rest of the
        // test.
        window = Engine::FindObjectOfType<CharacterSelectionUI>();
        return window && window->content->activeInHierarchy();
      },
      30.0))
      << "the location loads and its window shows";
  EXPECT_EQ(Svc::Service::Get<Svc::SceneLoader>()->loadedLocation, LocationKey::Character_Selection);
  Advance(1.5);  // the male preview comes in first
  EXPECT_EQ(window->CurrentSelectedBar(), &window->maleHeroBar);

  Tap(window->femaleHeroButtons.front().get());
  EXPECT_EQ(window->CurrentSelectedBar(), &window->femaleHeroBar);
  Advance(1.0);

  // Into the name field: the default goes letter by letter, the new name comes in.
  auto& field = *window->inputField;
  TapAt(CentreOf(field));
  ASSERT_TRUE(field.isFocused()) << "a tap on the field gives it the keyboard";
  EXPECT_FALSE(window->applyButton->gameObject()->activeSelf()) << "confirm waits while typing";
  while (!field.text().empty()) field.ProcessBackspace();
  // The loop above has emptied the field, so the text is exactly "Robin"; leftovers of the default
  // name would end up in the saved one.
  field.ProcessText("Robin");
  Advance(0.5);
  TapAt({5.0f, 5.0f});  // a tap beside the field closes the keyboard
  EXPECT_FALSE(field.isFocused());
  // Polled, since the button need not return in the same frame as the focus is lost. The tap below
  // needs it active.
  ASSERT_TRUE(RunUntil([&] { return window->applyButton->gameObject()->activeSelf(); }, 2.0)) << "confirm is back";
  Tap(window->applyButton.get());

  EXPECT_EQ(SavedText("PlayerName"), "Robin");
  EXPECT_EQ(SavedInt("SelectedHero"), static_cast<int>(PersonType::Female));
  // Comparing the whole list also proves the event was sent exactly once; a second confirm would
  // add an entry and fail.
  EXPECT_EQ(Contexts("Character selected"), std::vector<std::string>{"Gender: Female. Random name: False."});
  // Other steps may share this event name, so the two are searched for instead of comparing the
  // whole list.
  const auto steps = Contexts(Svc::FTUEAnalyticsHelper::eventGroupName);
  for (const char* step : {"Player name changed", "Player character selected"})
    EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;

  // The loop follows, in the location saved before: the city, with the one hero.
  ASSERT_TRUE(RunUntil(
      [&] {
        // Both conditions must hold in the same poll: the loop state alone would not show which
        // location it runs in.
        return machine->IsIn<Infrastructure::GameStates::GameLoopState>() &&
               Svc::Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::CT_City;
      },
      60.0))
      << "the city loads again";
  EXPECT_TRUE(SavedFlag("IsHeroSelected"));
  EXPECT_EQ(Engine::FindObjectsOfType<Core::Characters::Player::Hero>().size(), 1u);
  EXPECT_FALSE(Engine::FindObjectOfType<CharacterSelectionUI>()) << "the selection location is gone";
}

}  // namespace
}  // namespace PlayTest
