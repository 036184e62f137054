#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/HotDogTruck.h"
#include "content/ZooLocations.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/BS_BeautySalon/ActorToItemGeneratorSpot.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"

namespace {

using Core::Businesses::SpendArea;
using Core::Interactable::Z1_TerrariumPlace;
using ContentTest::ShippedGameConfig;

struct Part {
  LocationKey key;
  const char* scene;
  const char* firstArea;
  ItemType animal;
  ItemType leavesAs;
  size_t terrariums;
  size_t machines;
};
const Part kParts[] = {
    {LocationKey::Z1_Zoo_Part_1, Content::kZoo1Scene, Content::kZoo1AreaTurtles, ItemType::TurtleCharacter,
     ItemType::MedicalCharacter, 2, 2},
    {LocationKey::Z1_Zoo_Part_2, Content::kZoo2Scene, Content::kZoo2AreaPenguins, ItemType::PenguinCharacter,
     ItemType::ShowerCharacter, 3, 4},
};

class ZooLocationsContentTest : public TestSupport::WorldTest {};

TEST_F(ZooLocationsContentTest, BothPartsAreScenesOfTheirOwnAndTheShippedTablesPriceTheirAreasAsAuthoredAndLimitTheirPiles) {
  const RemoteGameConfig game = ShippedGameConfig();
  ASSERT_TRUE(game.SpendAreaOpenCost && game.IncomeHoldersLimitsData);
  Core::Income::IncomeHoldersLimits::Initialize(*game.IncomeHoldersLimitsData);
  for (const Part& part : kParts) {
    SCOPED_TRACE(ToString(part.key));
    EXPECT_EQ(Content::ZooLocationData(part.key).sceneBuildName, part.scene);
    const auto& ids = Content::ZooAreaIds(part.key);
    EXPECT_EQ(ContentTest::PricedAsAuthored(*game.SpendAreaOpenCost, ToString(part.key), Content::ZooLocationAreaData),
              std::set<std::string>(ids.begin(), ids.end()));
    EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(part.key), Content::kZooPileLimit);
  }
  Core::Income::IncomeHoldersLimits::Reset();
}

class ZooSceneTest : public ContentTests::LocationSceneTest {
 protected:
  void RegisterScenes() override {
    static bool registered = false;
    // The bill its piles pay in comes with the truck.
    if (!registered) {
      Content::RegisterHotDogTruck();
      Content::RegisterZooLocations();
    }
    registered = true;
  }
};

TEST_F(ZooSceneTest, EachPartOpensWithItsFirstAreaItsPenItsTerrariumsFedByItsMachinesAndTheirWayHome) {
  for (const Part& part : kParts) {
    SCOPED_TRACE(ToString(part.key));
    ASSERT_TRUE(Engine::SceneManager::IsRegistered(part.scene));
    Orvanta::remoteConfig() = ShippedGameConfig();
    Engine::SceneManager::LoadScene(part.scene);
    Step(2);
    auto* progress = Core::Locations::ProgressManager::Current();
    ASSERT_TRUE(progress);
    std::set<std::string> held;
    for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
    const auto& ids = Content::ZooAreaIds(part.key);
    EXPECT_EQ(held, std::set<std::string>(ids.begin(), ids.end()));
    std::vector<std::string> open;
    for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
    EXPECT_EQ(open, std::vector<std::string>{part.firstArea});
    EXPECT_EQ(globalData.saveData->lastLocation.value(), part.key);

    // The pen makes the part's animal and sends it to the terrariums, which take only that kind, let
    // it out as the kind the way home takes, and show an icon for both.
    auto pens = Engine::FindObjectsOfType<Core::Interactable::ActorToItemGeneratorSpot>(true);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens.front()->GetOutputItemType(nullptr), part.animal);
    auto terrariums = Engine::FindObjectsOfType<Z1_TerrariumPlace>(true);
    ASSERT_EQ(terrariums.size(), part.terrariums);
    EXPECT_EQ(pens.front()->nextPlaces.size(), part.terrariums);
    for (const auto& terrarium : terrariums) {
      EXPECT_EQ(terrarium->WorkActorType(), part.animal);
      ASSERT_EQ(terrarium->nodes.size(), 1u);
      EXPECT_EQ(terrarium->nodes.front().InputType, ItemType::Any);
      EXPECT_EQ(terrarium->nodes.front().OutputType, part.leavesAs);
      std::set<ItemType> icons;
      for (const auto& shown : terrarium->visualSettings)
        if (shown.sprite) icons.insert(shown.actorActionType);
      EXPECT_EQ(icons, (std::set<ItemType>{part.animal, part.leavesAs}));
      // Fed, it leaves; rested, it is fed next.
      ASSERT_EQ(terrarium->transitions.size(), 2u);
      EXPECT_EQ(terrarium->transitions[0].Key, "Feed");
      EXPECT_EQ(terrarium->transitions[0].Transition, Z1_TerrariumPlace::TransitionAction::Exit);
      EXPECT_EQ(terrarium->transitions[1].Key, "Rest");
      EXPECT_EQ(terrarium->transitions[1].Transition, Z1_TerrariumPlace::TransitionAction::Restart);
      EXPECT_TRUE(terrarium->incomeProvider);
    }
    auto homes = Engine::FindObjectsOfType<Core::Interactable::TransferableCharacter_ChainInteractablePlace>(true);
    ASSERT_EQ(homes.size(), 1u);
    EXPECT_EQ(homes.front()->charactersItemsHolder->InputItemsFilter(), std::vector<ItemType>{part.leavesAs});
    // Every machine makes for a terrarium or for the machine after it.
    auto machines = Engine::FindObjectsOfType<Core::Interactable::Recept_ProduceMachine>(true);
    EXPECT_EQ(machines.size(), part.machines);
    for (const auto& machine : machines) EXPECT_FALSE(machine->receptCheckPlaces.empty()) << machine->gameObject()->name();
  }
}

}  // namespace
