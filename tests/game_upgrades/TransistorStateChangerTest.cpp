/*
 * Checks that a changer tied to a stuff opens and closes gates whenever the stuff is displayed, by
 * its level and style. The gates report into one shared list, so the tests compare which gates
 * changed and in what order. Each changer is filled in on a switched-off object and switched on
 * before ManualStart, so it is already listening when the stuff first shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StuffFixture.h"
#include "game/Core/Interactable/InteractionBehavior/OnUpgradeStuffDisplayedTransistorStateChanger.h"

namespace UpgradeTest {
namespace {

using namespace Core::Interactable::InteractionBehavior;
using Changer = OnUpgradeStuffDisplayedTransistorStateChanger;

class TransistorStateChangerTest : public StuffTest {
 protected:
  Engine::Ptr<Transistor_InteractionBehavior> Gate(const std::string& name, bool open) {
    auto gate = Engine::GameObject::Create(name)->AddComponent<Transistor_InteractionBehavior>();
    gate->defaultActiveState = open;
    gate->Init();
    // Subscribed after Init, so the list holds only changes made once the default state is in
    // place.
    gate->OnChanged.Add([this, name](bool state) { changes.push_back(name + (state ? " open" : " closed")); });
    return gate;
  }
  static std::shared_ptr<UpgradeStuffTransistorStateStyle> Style(StyleType style, std::vector<TransistorState> states) {
    auto entry = std::make_shared<UpgradeStuffTransistorStateStyle>();
    entry->Style = style;
    entry->Transistors = std::move(states);
    return entry;
  }
  std::vector<std::string> changes;
};

TEST_F(TransistorStateChangerTest, EveryDisplayAppliesTheStatesOfTheCurrentLevelAndStyle) {
  auto stuff = MakeStuff(1, false);
  // Init alone settles the current settings, so the shown style can be read before anything is
  // displayed and the test need not assume which one it is.
  stuff->Init();
  ASSERT_TRUE(stuff->CurrentSettings());
  const StyleType shown = stuff->CurrentSettings()->style;
  const StyleType other = shown == StyleType::Style_1 ? StyleType::Style_2 : StyleType::Style_1;
  auto a = Gate("a", false), b = Gate("b", true), c = Gate("c", false);
  auto go = Engine::GameObject::Create("Changer");
  go->SetActive(false);
  auto changer = go->AddComponent<Changer>();
  changer->targetUpgradableStuff = stuff;
  // c is the probe: it is named only for the style not shown and behind the entry for any style,
  // so it opens only if the choice goes wrong.
  changer->transistors = {
      Changer::Node(1, {Style(other, {{c, true}}), Style(StyleType::None, {{a, true}, {b, false}}), Style(shown, {{c, true}})}),
      Changer::Node(2, {Style(StyleType::Style_1, {{b, true}})})};
  go->SetActive(true);
  stuff->ManualStart();
  // The first entry for the shown style or for any style wins: a, then b, with their events.
  EXPECT_EQ(changes, (std::vector<std::string>{"a open", "b closed"}));
  EXPECT_FALSE(c->IsActive());

  changes.clear();
  stuff->onStuffDisplayed.Invoke(false);
  EXPECT_TRUE(changes.empty()) << "a stuff hidden changes nothing";

  // Level 2 is shown in Style_1, its only entry. Level 1 left b closed, so opening it is a real
  // change.
  Upgrade(*stuff);
  ASSERT_EQ(stuff->CurrentUpgrade()->level, 2);
  EXPECT_EQ(changes, (std::vector<std::string>{"b open"}));
}

TEST_F(TransistorStateChangerTest, ALevelWithoutStatesLeavesTheGates) {
  auto stuff = MakeStuff(1, false);
  auto a = Gate("a", true);
  auto go = Engine::GameObject::Create("Changer");
  go->SetActive(false);
  auto changer = go->AddComponent<Changer>();
  changer->targetUpgradableStuff = stuff;
  changer->transistors = {Changer::Node(2, {Style(StyleType::None, {{a, false}})})};
  go->SetActive(true);
  Start(*stuff);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(a->IsActive());
  // Level 2 would close a, so a listener left behind would show up in the list.
  Engine::Object::DestroyImmediate(changer.get());
  Upgrade(*stuff);
  EXPECT_TRUE(changes.empty()) << "a destroyed changer listens no more";
}

}  // namespace
}  // namespace UpgradeTest
