#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/DialogueBubbleTrigger.h"
#include "game/Core/Interactable/PunchTrigger.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;

namespace {

using Figure = TestSupport::TestCharacter;

class SmallTriggersTest : public TestSupport::WorldTest {
 protected:
  Ptr<Figure> NewFigure(CharacterType type) {
    auto f = GameObject::Create("Figure")->AddComponent<Figure>();
    f->type = type;
    return f;
  }
};

TEST_F(SmallTriggersTest, PunchReactsToThePlayerOnlyAndNotWhileWobbling) {
  auto go = GameObject::Create("Bush");
  auto punch = go->AddComponent<Core::Interactions::PunchTrigger>();
  punch->target = go->transform();
  punch->punchTime = 0.5f;
  auto player = NewFigure(CharacterType::Player), assistant = NewFigure(CharacterType::Assistant);

  punch->Interact(assistant.get());
  EXPECT_TRUE(punch->IsInteractionEnabled());
  EXPECT_FALSE(Tweening::DOTween::IsTweening(go->transform()));

  punch->Interact(player.get());
  EXPECT_FALSE(punch->IsInteractionEnabled());
  Advance(0.25);
  EXPECT_NE(go->transform()->localScale(), Vector3(1.0f));
  punch->Interact(player.get());  // still wobbling: ignored
  Advance(0.4);
  EXPECT_TRUE(punch->IsInteractionEnabled());
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f));
}

class DialogueBubbleTest : public SmallTriggersTest {
 protected:
  void SetUp() override {
    SmallTriggersTest::SetUp();
    locator.Init();
    locator.Register(&factory);
    tutorial.ManualAwake();
  }
  Ptr<Core::Interactions::DialogueBubbleTrigger> Trigger() {
    auto go = GameObject::Create("Bubble");
    go->SetActive(false);
    auto areaObject = GameObject::Create("Area");
    areaObject->transform()->SetParent(go->transform(), false);
    auto area = areaObject->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    auto trigger = go->AddComponent<Core::Interactions::DialogueBubbleTrigger>();
    trigger->uniqueID = "bubble_gate";
    trigger->phrase = "Hi there!";
    go->SetActive(true);
    Step();
    return trigger;
  }
  ::Infrastructure::Services::ServiceLocator locator;
  ::Infrastructure::Services::GameFactory factory;
  Core::UI::Providers::TutorialUIProvider tutorial;
};

TEST_F(DialogueBubbleTest, ShowsOnceAndSavesItsRecord) {
  auto trigger = Trigger();
  auto area = trigger->interactableArea;
  ASSERT_TRUE(area);
  auto player = NewFigure(CharacterType::Player);
  area->Interact(player.get());
  ASSERT_TRUE(tutorial.spawnedDialogueBubbleUI);
  EXPECT_EQ(tutorial.spawnedDialogueBubbleUI->ShownText(), "Hi there!");
  EXPECT_EQ(PlayerPrefs::GetString("bubble_gate", ""), "{\"isComplete\":true}");
  EXPECT_FALSE(area->gameObject()->activeSelf());

  // Entering again shows nothing more.
  tutorial.spawnedDialogueBubbleUI->Show("", nullptr);
  area->gameObject()->SetActive(true);
  area->SetIsInteractionEnabled(true);
  area->StopInteract(player.get());
  area->Interact(player.get());
  EXPECT_EQ(tutorial.spawnedDialogueBubbleUI->ShownText(), "");
}

TEST_F(DialogueBubbleTest, CompletedRecordHidesTheAreaAtStart) {
  PlayerPrefs::SetString("bubble_gate", "{\"isComplete\":true}");
  auto trigger = Trigger();
  EXPECT_FALSE(trigger->interactableArea->gameObject()->activeSelf());
  EXPECT_FALSE(tutorial.spawnedDialogueBubbleUI);
}

TEST_F(SmallTriggersTest, TextMarkerFollowsItsAreaUntilHidden) {
  auto root = GameObject::Create("Label");
  auto area = root->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = CharacterType::Player;
  auto markerObject = GameObject::Create("Marker");
  markerObject->transform()->SetParent(root->transform(), false);
  markerObject->transform()->SetLocalScale(Vector3(0.0f));
  auto marker = markerObject->AddComponent<TextMarker>();
  marker->interactableArea = area;
  marker->animatedObject = markerObject->transform();
  auto textArea = root->AddComponent<Core::Interactions::TextArea>();
  Step();
  ASSERT_EQ(textArea->GetTextMarker(), marker.get());
  textArea->SetText("Level 3");
  EXPECT_EQ(marker->Text(), "Level 3");

  auto player = NewFigure(CharacterType::Player);
  area->Interact(player.get());
  Advance(1.0);
  EXPECT_EQ(markerObject->transform()->localScale(), Vector3(1.0f));
  area->StopInteract(player.get());
  Advance(1.0);
  EXPECT_EQ(markerObject->transform()->localScale(), Vector3(0.0f));

  textArea->HideText();
  area->Interact(player.get());
  Advance(1.0);
  EXPECT_EQ(markerObject->transform()->localScale(), Vector3(0.0f));
}

// A marker finds its area among its parents; switched off mid-animation it jumps to the end.
TEST_F(SmallTriggersTest, TextMarkerFindsItsAreaAndCompletesItsTweenWhenDisabled) {
  auto root = GameObject::Create("Label");
  auto area = root->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = CharacterType::Player;
  auto markerObject = GameObject::Create("Marker");
  markerObject->transform()->SetParent(root->transform(), false);
  markerObject->transform()->SetLocalScale(Vector3(0.0f));
  auto marker = markerObject->AddComponent<TextMarker>();
  marker->animatedObject = markerObject->transform();
  marker->enterScalePreset.duration = 1.0f;
  Step();
  ASSERT_EQ(marker->interactableArea.get(), area.get());
  area->Interact(NewFigure(CharacterType::Player).get());
  Advance(0.3);
  EXPECT_LT(markerObject->transform()->localScale().x, 1.0f);
  marker->SetEnabled(false);
  EXPECT_EQ(markerObject->transform()->localScale(), Vector3(1.0f));
}

// Without the game factory registered the player lookup fails with the locator's message; the
// trigger still listens and shows the bubble, only without a target.
TEST_F(SmallTriggersTest, DialogueBubbleWithoutGameFactoryReportsTheMissingService) {
  ::Infrastructure::Services::ServiceLocator emptyLocator;
  emptyLocator.Init();
  Core::UI::Providers::TutorialUIProvider tutorial;
  tutorial.ManualAwake();
  auto go = GameObject::Create("Bubble");
  go->SetActive(false);
  auto area = go->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = CharacterType::Player;
  auto trigger = go->AddComponent<Core::Interactions::DialogueBubbleTrigger>();
  trigger->uniqueID = "bubble_lonely";
  trigger->phrase = "Anyone?";
  go->SetActive(true);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "Not find Infrastructure.Services.GameFactory singleton!"));
  area->Interact(NewFigure(CharacterType::Player).get());
  ASSERT_TRUE(tutorial.spawnedDialogueBubbleUI);
  EXPECT_EQ(tutorial.spawnedDialogueBubbleUI->ShownText(), "Anyone?");
}

}  // namespace
