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
#include "game/Core/InteractableItems/ItemSpawner.h"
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
  // What the way home takes.
  ItemType home;
  size_t terrariums;
  size_t machines;
};
const Part kParts[] = {
    {LocationKey::Z1_Zoo_Part_1, Content::kZoo1Scene, Content::kZoo1AreaTurtles, ItemType::TurtleCharacter,
     ItemType::MedicalCharacter, 3, 2},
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

using ZooSceneTest = ContentTests::VenueSceneTest<&Content::RegisterZooLocations>;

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

    // The pen makes the part's animal and sends it to the terrariums of that kind; each terrarium
    // lets its animal out as a kind another terrarium or the way home takes, shows an icon for what
    // it takes and what it lets out, and names only its own chains in what follows them.
    auto pens = Engine::FindObjectsOfType<Core::Interactable::ActorToItemGeneratorSpot>(true);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens.front()->GetOutputItemType(nullptr), part.animal);
    auto terrariums = Engine::FindObjectsOfType<Z1_TerrariumPlace>(true);
    ASSERT_EQ(terrariums.size(), part.terrariums);
    std::set<ItemType> taken = {part.home};
    size_t firstStop = 0;
    for (const auto& terrarium : terrariums) {
      taken.insert(terrarium->WorkActorType());
      firstStop += terrarium->WorkActorType() == part.animal;
    }
    EXPECT_EQ(pens.front()->nextPlaces.size(), firstStop);
    for (const auto& terrarium : terrariums) {
      SCOPED_TRACE(terrarium->gameObject()->name());
      ASSERT_EQ(terrarium->nodes.size(), 1u);
      EXPECT_EQ(terrarium->nodes.front().InputType, ItemType::Any);
      const ItemType out = terrarium->nodes.front().OutputType;
      EXPECT_TRUE(taken.count(out)) << ToString(out) << " is taken nowhere";
      EXPECT_NE(out, terrarium->WorkActorType());
      std::set<ItemType> icons;
      for (const auto& shown : terrarium->visualSettings)
        if (shown.sprite) icons.insert(shown.actorActionType);
      EXPECT_EQ(icons, (std::set<ItemType>{terrarium->WorkActorType(), out}));
      for (const auto& setting : terrarium->transitions) {
        bool known = false;
        for (const auto& chain : terrarium->possibleInteractionChain) known |= chain.chainID == setting.Key;
        EXPECT_TRUE(known) << setting.Key;
      }
      EXPECT_TRUE(terrarium->incomeProvider);
    }
    auto homes = Engine::FindObjectsOfType<Core::Interactable::TransferableCharacter_ChainInteractablePlace>(true);
    ASSERT_EQ(homes.size(), 1u);
    EXPECT_EQ(homes.front()->charactersItemsHolder->InputItemsFilter(), std::vector<ItemType>{part.home});
    // Every machine makes for a terrarium or for the machine after it.
    auto machines = Engine::FindObjectsOfType<Core::Interactable::Recept_ProduceMachine>(true);
    EXPECT_EQ(machines.size(), part.machines);
    for (const auto& machine : machines) EXPECT_FALSE(machine->receptCheckPlaces.empty()) << machine->gameObject()->name();
    // Every shelf and machine output has a kind it can make.
    for (const auto& spawner : Engine::FindObjectsOfType<Core::InteractableItems::Items::ItemSpawner>(true))
      EXPECT_TRUE(spawner->itemTemplate.valid()) << spawner->gameObject()->name();
  }
}

}  // namespace
