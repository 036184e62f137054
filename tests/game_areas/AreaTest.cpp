/*
 * Exercises interactable areas in a small physics world: who is admitted, in what order the events
 * come, and how an area shows, hides and animates its ring. Characters reach an area either by
 * walking into its trigger, where their Interactor reports the contact, or by a direct Interact
 * call that leaves physics out. The Area helper subscribes to the area's events and appends a
 * short mark for each to one shared list, so a test compares the whole sequence, order included,
 * and has to clear the list when it starts over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/devices/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Interactions/ObservableTrigger.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Mode = InteractableArea::InteractionType;

namespace {

// A walking character as the areas see it, moved along +x in FixedUpdate while `speed` is set.
class TestCharacter : public Behaviour,
                      public Core::Characters::IInteractableObject,
                      public Core::Characters::IMovableObject {
 public:
  CharacterType type = CharacterType::Player;
  // Doubles as the moving flag: IsMoving is true for any value but 0, so setting 0 is what makes
  // the character stop in the eyes of the area.
  float speed = 0.0f;
  CharacterType Type() const override { return type; }
  GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override { return speed != 0.0f; }
  void FixedUpdate() override { transform()->Translate(Vector3(speed * Time::fixedDeltaTime(), 0, 0), Space::World); }
};

// A character that cannot walk.
using StillCharacter = TestSupport::TestCharacter;

class AreaTest : public TestSupport::WorldTest {
 protected:
  // The trigger spans x from -1 to 1 around the origin. With a walker's radius of 0.5, contact
  // lasts while the walker's x is between -1.5 and 1.5, which the distances and times in the tests
  // rely on.
  Ptr<InteractableArea> Area(Mode mode, CharacterType mask) {
    auto go = GameObject::Create("Area");
    go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 1, 2));
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto ring = GameObject::Create("Ring");
    ring->transform()->SetParent(go->transform(), false);
    auto area = go->AddComponent<InteractableArea>();
    area->interactionType = mode;
    area->interactableCharacters = mask;
    area->gfx = ring->transform();
    Record(*area);
    return area;
  }
  Ptr<TestCharacter> Walker(float x, CharacterType type = CharacterType::Player) {
    auto go = GameObject::Create("Walker");
    go->transform()->SetPosition(Vector3(x, 0, 0));
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto character = go->AddComponent<TestCharacter>();
    character->type = type;
    // The Interactor turns trigger contacts into calls on the area, on behalf of the character
    // given to Init. The StillCharacter objects get none and are passed to Interact by hand.
    go->AddComponent<Core::Interactions::Interactor>()->Init(character.get());
    return character;
  }
  // The any marks come for a touching character even outside the mask, the certain marks only for
  // an admitted one. enter and exit mark the interaction itself, and hook the pair of events
  // without arguments.
  void Record(InteractableArea& a) {
    a.OnAnyCharacterTriggerEnter.Add([this](auto*) { events.push_back("any+"); });
    a.OnAnyCharacterTriggerExit.Add([this](auto*) { events.push_back("any-"); });
    a.OnCertainCharacterTriggerEnter.Add([this](auto*) { events.push_back("certain+"); });
    a.OnCertainCharacterTriggerExit.Add([this](auto*) { events.push_back("certain-"); });
    a.OnEnterArea.Add([this](auto*) { events.push_back("enter"); });
    a.OnExitArea.Add([this](auto*) { events.push_back("exit"); });
    a.onEnterTrigger.Add([this] { events.push_back("hook+"); });
    a.onExitTrigger.Add([this] { events.push_back("hook-"); });
  }
  using Events = std::vector<std::string>;
  Events events;
};

TEST(AreaMask, AdmitsTypesWithNoBitOutsideTheMask) {
  struct Case {
    CharacterType type, mask;
    bool admitted;
  };
  // A type passes when taking away the mask's bits leaves nothing. Player | Assistant against
  // Player leaves Assistant and is refused, though one bit matches; None has no bits and passes
  // even an empty mask.
  for (const Case& c : {Case{CharacterType::None, CharacterType::None, true},
                        Case{CharacterType::Player, CharacterType::None, false},
                        Case{CharacterType::None, CharacterType::Player, true},
                        Case{CharacterType::Player, CharacterType::Player, true},
                        Case{CharacterType::Assistant, CharacterType::Player | CharacterType::Client, false},
                        Case{CharacterType::Client, CharacterType::Player | CharacterType::Client, true},
                        Case{CharacterType::Player | CharacterType::Assistant, CharacterType::Player, false},
                        Case{CharacterType::Monster, CharacterType::All, true}}) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " in " + std::to_string(int(c.mask)));
    EXPECT_EQ(InteractableArea::IsAdmitted(c.type, c.mask), c.admitted);
  }
}

// A kinematic character walking through each kind of area without stopping, and one walking in
// and stopping: the events each mode raises, in order.
TEST_F(AreaTest, ModesAndMasksWithRealPhysics) {
  struct Case {
    const char* name;
    Mode mode;
    CharacterType mask;
    bool stops;
    Events expected;
  };
  // The leaving events do not mirror the entering ones: the first row has exit without an enter,
  // because the walker never stopped. A character outside the mask gives only the two any marks.
  const std::vector<Case> cases = {
      {"stopped, walks through", Mode::InteractWhenStopped, CharacterType::Player, false,
       {"any+", "certain+", "hook+", "any-", "certain-", "exit", "hook-"}},
      {"stopped, stops inside", Mode::InteractWhenStopped, CharacterType::Player, true,
       {"any+", "certain+", "hook+", "enter"}},
      {"triggered, walks through", Mode::InteractWhenTriggered, CharacterType::All, false,
       {"any+", "certain+", "hook+", "enter", "any-", "certain-", "exit", "hook-"}},
      {"while stay, stops inside", Mode::InteractWhileStay, CharacterType::Player, true,
       {"any+", "certain+", "hook+", "enter"}},
      {"outside the mask", Mode::InteractWhenTriggered, CharacterType::Assistant, false, {"any+", "any-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Cleared after the world is replaced, so that nothing the old objects may raise while going
    // away counts for the next case.
    events.clear();
    auto area = Area(c.mode, c.mask);
    auto walker = Walker(-3.0f);
    walker->speed = 5.0f;
    if (c.stops) {
      ASSERT_TRUE(RunUntil([&] { return walker->transform()->position().x >= 0.0f; }, 2.0));
      walker->speed = 0.0f;
      Step(3);
      EXPECT_TRUE(area->IsCharactersInside());
    } else {
      // 1.5 s carries the walker from -3 to 4.5, past the end of contact at 1.5, so the area must
      // be empty again.
      Advance(1.5);
      EXPECT_FALSE(area->IsCharactersInside());
      EXPECT_TRUE(area->TriggeredCharacters().empty());
    }
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(AreaTest, StandingStillCharacterArrivesDuringTheInteractCall) {
  auto area = Area(Mode::InteractWhenStopped, CharacterType::Player);
  // Ten units away, out of reach of the trigger, so the events come from the direct call, and
  // enter arrives without a single step.
  auto walker = Walker(10.0f);
  area->Interact(walker.get());
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter"}));
}

// These two modes wait for a character to stand still, which is known through IMovableObject; one
// without that interface gets the entering events but no enter. InteractWhenTriggered has no such
// condition.
TEST_F(AreaTest, NotMovableCharacterIsInsideButNeverArrives) {
  for (Mode mode : {Mode::InteractWhenStopped, Mode::InteractWhileStay}) {
    events.clear();
    auto area = Area(mode, CharacterType::Client);
    auto still = GameObject::Create("Still")->AddComponent<StillCharacter>();
    still->type = CharacterType::Client;
    area->Interact(still.get());
    Step(3);
    EXPECT_TRUE(area->IsCharactersInside());
    EXPECT_EQ(events, (Events{"any+", "certain+", "hook+"}));
  }
}

TEST_F(AreaTest, WhileStayReadmitsAtEveryStopWithEnterAnimationAndHaptic) {
  auto area = Area(Mode::InteractWhileStay, CharacterType::Player);
  auto& haptics = world->System<HapticsService>();
  auto walker = Walker(-0.5f);
  Step(3);
  // Slow enough to stay inside: from -0.5 the edge of contact at 1.5 is four seconds away. The
  // move adds exit alone, with no any- or certain-, and by the next stop certain+, hook+ and enter
  // have come again without a new any+.
  walker->speed = 0.5f;
  Step(10);
  walker->speed = 0.0f;
  Step(3);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter", "exit", "certain+", "hook+", "enter"}));
  EXPECT_EQ(haptics.Count(HapticType::LightImpact), 2u);
  EXPECT_EQ(area->CharactersInside().size(), 1u);
}

// Switched off, the area records the touch only; switched on, the re-armed trigger reports the
// character standing in it once more, which admits it without a second touch event.
TEST_F(AreaTest, ReArmsAfterInteractionIsSwitchedBackOn) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  area->SetIsInteractionEnabled(false);
  Walker(0.0f);
  Step(3);
  EXPECT_EQ(events, (Events{"any+"}));
  area->SetIsInteractionEnabled(true);
  Step(3);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter"}));
  // Switching off ends the presence inside the call, without a step, and raises the full leaving
  // sequence.
  area->SetIsInteractionEnabled(false);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter", "any-", "certain-", "exit", "hook-"}));
  EXPECT_FALSE(area->IsCharactersInside());
}

TEST_F(AreaTest, DeactivationBreaksPresenceAndReactivationReadmits) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  Walker(0.0f);
  Step(3);
  area->gameObject()->SetActive(false);
  EXPECT_FALSE(area->IsCharactersInside());
  // Unlike switching interaction back on, this counts as a new touch, so any+ comes a second time.
  area->gameObject()->SetActive(true);
  Step(3);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter", "any-", "certain-", "exit", "hook-", "any+",
                            "certain+", "hook+", "enter"}));
}

TEST_F(AreaTest, TwoInsideOneLeavesStaysOccupied) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::All);
  auto a = Walker(0.0f), b = Walker(0.2f, CharacterType::Client);
  Step(3);
  b->speed = 10.0f;
  Advance(1.0);
  EXPECT_TRUE(area->IsCharactersInside());
  ASSERT_EQ(area->CharactersInside().size(), 1u);
  EXPECT_EQ(area->CharactersInside()[0].get(), a.get());
}

TEST_F(AreaTest, ShowBeforeHideEndsKeepsAreaOnAndHideSwitchesItOff) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  area->hideScalePreset.duration = 0.5f;
  area->showScalePreset.duration = 0.5f;
  area->Hide();
  // This is 0.2 s into a 0.5 s hide. The end of that hide would switch the object off, which must
  // not happen once Show is called; the next second outlasts both animations.
  Advance(0.2);
  area->Show();
  Advance(1.0);
  EXPECT_TRUE(area->gameObject()->activeSelf());
  EXPECT_TRUE(area->IsInteractionEnabled());
  EXPECT_EQ(area->transform()->localScale(), Vector3(1.0f));
  area->Hide();
  Advance(1.0);
  EXPECT_FALSE(area->gameObject()->activeSelf());
  EXPECT_FALSE(area->IsInteractionEnabled());
  area->Show();
  Advance(1.0);
  EXPECT_TRUE(area->gameObject()->activeSelf());
  EXPECT_TRUE(area->IsInteractionEnabled());
}

TEST_F(AreaTest, ObservableTriggerReactsToItsTypeOnly) {
  auto trigger = GameObject::Create("Trigger")->AddComponent<ObservableTrigger>();
  int enters = 0, exits = 0;
  trigger->OnEnterTrigger.Add([&] { ++enters; });
  trigger->OnExitTrigger.Add([&] { ++exits; });
  auto assistant = Walker(5.0f, CharacterType::Assistant);
  auto player = Walker(9.0f);
  // Only the player counts; the assistant and a null character leave both counters alone. The
  // trigger is given no collider here, so these calls are the whole input.
  trigger->Interact(assistant.get());
  trigger->Interact(nullptr);
  trigger->Interact(player.get());
  trigger->StopInteract(player.get());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
}

// Hiding at once while the area is still scaling in: the show's end action runs on deactivation
// and switches interaction on, but must not bring the object back.
TEST_F(AreaTest, HideImmediatelyDuringShowStaysHidden) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  area->showScalePreset.duration = 0.5f;
  area->HideImmediately();
  EXPECT_FALSE(area->gameObject()->activeSelf());
  EXPECT_FALSE(area->IsInteractionEnabled());
  area->Show();
  Advance(0.2);
  area->HideImmediately();
  EXPECT_FALSE(area->gameObject()->activeSelf());
  EXPECT_FALSE(area->gameObject()->activeInHierarchy());
  // Past the 0.5 s a show takes, to catch an animation that outlived the hide and ends late.
  Advance(1.0);
  EXPECT_FALSE(area->gameObject()->activeSelf());
}

// The ring scales to one plus each preset's offset; when the exit animation ends the area object
// is set back to its own start scale.
TEST_F(AreaTest, RingAnimationsReachTheirPresetScales) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  // The first value is the offset from one: entering gives 1 + 0.2 = 1.2 and leaving 1 - 0.5 =
  // 0.5.
  area->enterScalePreset = {Vector3(0.2f), false, 0.1f};
  area->stayScalePreset = {Vector3(0.05f), false, 0.2f};
  area->exitScalePreset = {Vector3(-0.5f), false, 0.1f};
  auto still = GameObject::Create("Still")->AddComponent<StillCharacter>();
  area->Interact(still.get());
  Advance(0.15);
  EXPECT_EQ(area->gfx->localScale(), Vector3(1.2f));
  // Moved off its start scale of 1, because otherwise the last check would pass even with no
  // reset.
  area->transform()->SetLocalScale(Vector3(3.0f));
  area->StopInteract(still.get());
  Advance(0.2);
  EXPECT_EQ(area->gfx->localScale(), Vector3(0.5f));
  EXPECT_EQ(area->transform()->localScale(), Vector3(1.0f));
}

TEST_F(AreaTest, HiddenGraphicsPlayNoRingAnimationAndNoHaptic) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  area->HideGraphics();
  EXPECT_FALSE(area->gfx->gameObject()->activeSelf());
  auto still = GameObject::Create("Still")->AddComponent<StillCharacter>();
  area->Interact(still.get());
  Advance(0.5);
  EXPECT_EQ(area->gfx->localScale(), Vector3(1.0f));
  EXPECT_EQ(world->System<HapticsService>().Count(HapticType::LightImpact), 0u);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter"}));
  // DisableGraphics applies the field, whichever way it is set: with false it turns the ring back
  // on.
  area->disableGraphics = false;
  area->DisableGraphics();
  EXPECT_TRUE(area->gfx->gameObject()->activeSelf());
}

TEST_F(AreaTest, FillHelperTweensTheRingShaderFromItsCurrentValue) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  area->gfx->gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(Rendering::Material::Create("Ring"));
  auto fill = area->gameObject()->AddComponent<Core::Interactions::InteractableAreaFillHelper>();
  ASSERT_TRUE(fill->WorkMaterial());
  // Here the target comes first and the duration second, the reverse of the progress bar's Fill.
  fill->Fill(1.0f, 1.0f);
  Advance(0.5);
  const float half = fill->WorkMaterial()->GetFloat("_FillAmount");
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  fill->Fill(0.0f, 0.5f);  // replaces the running fill without completing it
  // Completing the old fill would read 1 here, and restarting from its beginning would read 0.
  EXPECT_FLOAT_EQ(fill->WorkMaterial()->GetFloat("_FillAmount"), half);
  Advance(0.6);
  EXPECT_FLOAT_EQ(fill->WorkMaterial()->GetFloat("_FillAmount"), 0.0f);
}

TEST_F(AreaTest, InteractorReportsOnlyWhileEnabled) {
  auto area = Area(Mode::InteractWhenTriggered, CharacterType::Player);
  auto walker = Walker(-3.0f);
  walker->GetComponent<Core::Interactions::Interactor>()->Disable();
  walker->speed = 5.0f;
  // 0.8 s at 5 units a second brings the walker from -3 to 1, in contact since -1.5, yet nothing
  // is reported.
  Advance(0.8);
  EXPECT_TRUE(events.empty());
  walker->speed = 0.0f;
  // Back outside before the Interactor is enabled, so the events come from a fresh entry about 0.3
  // s later and not from a contact already there.
  walker->transform()->SetPosition(Vector3(-3, 0, 0));
  walker->GetComponent<Core::Interactions::Interactor>()->Enable();
  walker->speed = 5.0f;
  Advance(0.6);
  EXPECT_EQ(events, (Events{"any+", "certain+", "hook+", "enter"}));
}

}  // namespace
