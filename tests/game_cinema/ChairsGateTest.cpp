/*
 * Checks that an equipment upgrade switches the gates of a row of chairs, except where a customer
 * is sitting. Chair builds places with their gates, MakeChanger ties those gates to the shared
 * chairs equipment, and ShowChairs and UpgradeChairs then move that equipment through levels 1 and
 * 2. The tests read the result from the gates' IsActive. The order matters: chairs first, then the
 * changer, then showing, then seating and upgrading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game_upgrades/StuffFixture.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/Locations/CN_Cinema/CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger.h"
#include "test_support/SceneBuilders.h"

namespace {

using namespace Core::Interactable::InteractionBehavior;
using Core::Interactable::ChainedInteractablePlace;
using Engine::Ptr;
using Engine::Vector3;
using Changer = CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger;
using Gate = Transistor_InteractionBehavior;

// A row of chairs whose look has two levels: level 1 closes the chairs' gates, level 2 opens them.
// Each chair is a chained place whose chain waits at its gate, so a seated customer keeps it busy.
class ChairsGateTest : public UpgradeTest::StuffTest {
 protected:
  void SetUp() override {
    StuffTest::SetUp();
    chairs = MakeStuff(1, false);
  }

  // Builds a chair at x and returns its gate. The place is built inactive, so its one-step chain
  // is already set when SetActive wakes it. Places are stored in call order, and Seat picks them
  // by that index: the first Chair call is Seat(0).
  Ptr<Gate> Chair(const std::string& name, float x) {
    TestSupport::PlaceParts chair = TestSupport::BuildPlace<ChainedInteractablePlace>(
        {.name = name, .at = Vector3(x, 0, 0), .slots = 1, .areaAndPile = false, .active = false});
    auto gate = Engine::GameObject::Create(name + " gate")->AddComponent<Gate>();
    // The gate hangs under its chair's root, which ties it to a place; the stray gate in the last
    // test has no such parent.
    gate->transform()->SetParent(chair.root->transform(), false);
    chair.As<ChainedInteractablePlace>()->possibleInteractionChain = {{"watch", {Ptr<InteractionBehaviorBase>(gate.get())}}};
    chair.root->SetActive(true);
    places.push_back(chair);
    return gate;
  }
  // The changer over the gates, built with its states and woken before the chairs are shown.
  void MakeChanger(const std::vector<Ptr<Gate>>& gates) {
    auto go = Engine::GameObject::Create("Chairs gates");
    go->SetActive(false);
    auto changer = go->AddComponent<Changer>();
    changer->targetUpgradableStuff = chairs;
    for (int look : {1, 2}) {
      auto style = std::make_shared<UpgradeStuffTransistorStateStyle>();
      // The flag is false for look 1 and true for look 2, so level 1 closes every listed gate and
      // level 2 opens it.
      for (const auto& gate : gates) style->Transistors.push_back({gate, look == 2});
      changer->transistors.emplace_back(look, std::vector<std::shared_ptr<UpgradeStuffTransistorStateStyle>>{style});
    }
    go->SetActive(true);
  }
  // Sends a new customer from five units in front of the row to the chair's single slot, then
  // steps twice so that the arrival can start the chain.
  void Seat(int chair) {
    TestSupport::SendTo(*TestSupport::NewCustomer("Viewer", Vector3(0, 0, -5)), places[chair].slots[0].get());
    Step(2);
  }
  void ShowChairs() { Start(*chairs); }
  void UpgradeChairs() { Upgrade(*chairs); }

  Ptr<Core::UpgradableStuff> chairs;
  std::vector<TestSupport::PlaceParts> places;
};

TEST_F(ChairsGateTest, AChairInUseKeepsItsGateWhileTheOthersTakeTheNewState) {
  auto busy = Chair("Chair A", 0.0f);
  auto idle = Chair("Chair B", 2.0f);
  MakeChanger({busy, idle});
  ShowChairs();
  ASSERT_EQ(chairs->CurrentUpgrade()->level, 1);
  EXPECT_FALSE(busy->IsActive());
  EXPECT_FALSE(idle->IsActive());

  Seat(0);
  auto* seated = places[0].As<ChainedInteractablePlace>();
  // Without this check the test could pass with an empty chair, which would say nothing about a
  // busy one.
  ASSERT_TRUE(seated->IsPerformed());
  UpgradeChairs();
  ASSERT_EQ(chairs->CurrentUpgrade()->level, 2);
  EXPECT_TRUE(idle->IsActive());
  // Level 2 asks for true on both gates, so a gate still false here was left out of the change and
  // not merely set to the same value.
  EXPECT_FALSE(busy->IsActive()) << "the seated customer's chair keeps its gate";
  EXPECT_TRUE(seated->IsPerformed()) << "and its chain goes on waiting";
}

TEST_F(ChairsGateTest, AGateOfNoPlaceIsLoggedAndStillSet) {
  auto stray = Engine::GameObject::Create("Stray gate")->AddComponent<Gate>();
  MakeChanger({stray});
  ShowChairs();
  UpgradeChairs();
  // The gate started the upgrade with the level 1 value, false, so true shows that the error did
  // not stop the change.
  EXPECT_TRUE(stray->IsActive());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Chair gate Stray gate of Chairs gates belongs to no place"));
}

}  // namespace
