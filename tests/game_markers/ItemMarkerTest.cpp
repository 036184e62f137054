/*
 * Drives an item marker through its area, its own calls and a helper, and reads the outcome from
 * its local scale or its icon sprite. Characters entering the area send the scale to 0, and the
 * last one leaving brings it back to 1. Time passes only through Step, at sixty steps to a second,
 * so Step(40) is about 0.67 s and outlasts a 0.5 s animation. Since the scale persists between
 * steps, several checks depend on the value an earlier step left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemMarker.h"
#include "game/Core/InteractableItems/ItemMarkerHelper.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::InteractableItems::ItemMarker;
using Core::InteractableItems::ItemMarkerHelper;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using TestSupport::TestCharacter;

namespace {

// A point: the area at the root, the marker with its icon renderer below it. Hiding shrinks to 0
// and showing grows to 1, each over 0.5 s at a constant rate.
class ItemMarkerTest : public TestSupport::WorldTest {
 protected:
  // The marker's object is switched off before the component is added, so the presets are filled
  // in and OnValidate has run by the time the object becomes active. Moving SetActive(true) up
  // would wake the marker with presets the test has not set yet.
  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    auto point = GameObject::Create("Point");
    area = point->AddComponent<InteractableArea>();
    auto markerObject = GameObject::Create("Marker");
    markerObject->transform()->SetParent(point->transform(), false);
    auto icon = GameObject::Create("Icon");
    icon->transform()->SetParent(markerObject->transform(), false);
    renderer = icon->AddComponent<SpriteRenderer>();
    icon->SetActive(false);  // found among inactive children too
    markerObject->SetActive(false);
    marker = markerObject->AddComponent<ItemMarker>();
    marker->enterScalePreset.scale = Vector3(0.0f);
    marker->exitScalePreset.scale = Vector3(1.0f);
    marker->enterScalePreset.duration = marker->exitScalePreset.duration = 0.5f;
    marker->enterScalePreset.easing = marker->exitScalePreset.easing = Tweening::Ease::Linear;
    marker->OnValidate();
    markerObject->SetActive(true);
  }
  Ptr<TestCharacter> NewCharacter(const std::string& name) { return GameObject::Create(name)->AddComponent<TestCharacter>(); }
  float Scale() const { return marker->transform()->localScale().x; }

  Ptr<InteractableArea> area;
  Ptr<SpriteRenderer> renderer;
  Ptr<ItemMarker> marker;
};

// The two assertions first prove that the marker found its area above it and its renderer below
// it, since SetUp assigns neither. With A and B both inside, A leaving must not start the show;
// only B leaving does.
TEST_F(ItemMarkerTest, StaysHiddenUntilTheLastCharacterLeaves) {
  ASSERT_EQ(marker->interactableArea.get(), area.get());
  ASSERT_EQ(marker->spriteRenderer.get(), renderer.get());
  auto a = NewCharacter("A"), b = NewCharacter("B");
  area->Interact(a.get());
  area->Interact(b.get());
  Step(40);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);

  area->StopInteract(a.get());
  Step(40);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  area->StopInteract(b.get());
  Step(40);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ItemMarkerTest, HidingDuringAShowStartsFromWhereTheShowStopped) {
  marker->transform()->SetLocalScale(Vector3(0.0f));
  marker->Show();
  Step(15);  // a quarter second: half way up
  const float reached = Scale();
  EXPECT_NEAR(reached, 0.5f, 0.05f);

  marker->Hide();
  // Hide by itself does not move the scale: the value is still the one reached, about 0.5, until
  // the next step runs.
  EXPECT_FLOAT_EQ(Scale(), reached);
  Step(3);
  EXPECT_LT(Scale(), reached);
  Step(40);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);  // the stopped show never comes back
}

TEST_F(ItemMarkerTest, DisablingJumpsToTheEndOfTheRunningAnimation) {
  // Five steps are about 0.08 s of the 0.5 s hide, so the scale is still well above 0 when the
  // object is switched off. Reading exactly 0 therefore shows a jump to the end value and not a
  // finished animation.
  marker->Hide();
  Step(5);
  marker->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(marker->scaleTween.IsActive());
}

TEST_F(ItemMarkerTest, IconChangesUnlessSwitchedOff) {
  auto authored = Rendering::Sprite::Create("authored", Rect(0, 0, 1, 1));
  auto hotDog = Rendering::Sprite::Create("hot dog", Rect(0, 0, 1, 1));
  ItemData data;
  data.icon = hotDog;
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "switched off" : "free to change");
    marker->disableIconChange = disabled;
    // The authored sprite is put back before each call, so the icon set by SetItem cannot make the
    // SetIcon check pass.
    renderer->sprite = authored;
    marker->SetItem(&data);
    EXPECT_EQ(renderer->sprite == hotDog, !disabled);
    renderer->sprite = authored;
    marker->SetIcon(hotDog);
    EXPECT_EQ(renderer->sprite == hotDog, !disabled);
  }
  LogCapture log;
  marker->disableIconChange = false;
  marker->SetItem(nullptr);  // no data: a log line, the icon stays
  EXPECT_EQ(renderer->sprite, authored);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(ItemMarkerTest, TheHelperShowsForGivingAndHidesForTakingWhileEnabled) {
  auto provider = area->gameObject()->AddComponent<ItemProvider>();
  auto helperObject = GameObject::Create("Helper");
  // The helper is wired while inactive, so it has both its provider and its marker when it is
  // enabled.
  helperObject->SetActive(false);
  auto helper = helperObject->AddComponent<ItemMarkerHelper>();
  helper->itemsProvider = provider;
  helper->itemMarker = marker;
  helperObject->SetActive(true);

  struct Case {
    ProviderType type;
    float from;
    float expected;
  };
  // Each case starts at a scale its animation would have to change: Output grows from 0 to 1,
  // Input shrinks from 1 to 0, and None must leave 0.5 alone.
  const std::vector<Case> cases = {
      {ProviderType::Output, 0.0f, 1.0f},
      {ProviderType::Input, 1.0f, 0.0f},
      {ProviderType::None, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    marker->transform()->SetLocalScale(Vector3(c.from));
    provider->ChangeProviderType(c.type);
    Step(40);
    EXPECT_FLOAT_EQ(Scale(), c.expected);
  }

  // The scale is still 0.5 from the None case. A disabled helper must ignore Input, which would
  // otherwise bring it to 0.
  helperObject->SetActive(false);
  provider->ChangeProviderType(ProviderType::Input);
  Step(40);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

}  // namespace
