#include "content/HotDogTruckTutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/SpawnActorTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedItemCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/FastTaskCompleter.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/PlayerHasItemTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/IncomeHolderCollectTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/WaitIncomeAtIncomeHolderTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderAddItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderRemoveItemTask.h"

namespace Content {

namespace {

namespace Tasks = Core::TaskSystem::Tasks;
using Engine::GameObject;
using Engine::Ptr;

template <class T>
Ptr<T> StepOn(GameObject& parent, const std::string& name) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  return go->AddComponent<T>();
}

Ptr<Tasks::FTUEAnalyticsEventTask> Funnel(GameObject& parent, int number, const std::string& step) {
  auto task = StepOn<Tasks::FTUEAnalyticsEventTask>(parent, "Ftue_" + step);
  task->levelNumber = number;
  task->context = step;
  task->saveID = "ftue_" + step;
  return task;
}

Ptr<Tasks::WaitItemHolderRemoveItemTask> PlayerTakesHotDog(GameObject& parent, const std::string& name,
                                                           Core::InteractableItems::ItemHolder& hotDogs) {
  auto task = StepOn<Tasks::WaitItemHolderRemoveItemTask>(parent, name);
  task->itemHolders = {Ptr<Core::InteractableItems::ItemHolder>(&hotDogs)};
  task->characterType = Core::Characters::CharacterType::Player;
  return task;
}

}  // namespace

Ptr<GameObject> BuildTruckTutorial(Core::Spawners::AutoActorSpawn& customers, Core::InteractableItems::ItemHolder& hotDogs,
                                   Core::Interactable::HotDogTruckSitPlace& firstSeat, Core::Income::IncomeHolder& firstPile) {
  auto root = GameObject::Create("Tutorial");
  auto controller = root->AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = kTruckTutorialSaveKey;
  const Ptr<Core::Spawners::AutoActorSpawn> spawner(&customers);

  // The funnel numbers follow on from the city's offer of the truck (1).
  auto entered = Funnel(*root, 2, "truck_entered");

  // The customers are held back only once the first table stands (the first hot dog comes after
  // it): a spawner held before its building is up never hears of freed seats again.
  auto cooked = StepOn<Tasks::WaitItemHolderAddItemTask>(*root, "Wait_FirstHotDog");
  cooked->itemHolders = {Ptr<Core::InteractableItems::ItemHolder>(&hotDogs)};
  // The grill's hot dogs are added to the hatch without an availability call.
  cooked->isCheckAvailable = false;

  // The first order, served with the customers held back. They come again before the money is
  // awaited: bills the hero catches in flight never land on the pile, and a hero left standing on
  // the pile does not pick up what lands under it, so the next customers' money and the walks
  // between orders end the last two waits. A list resumed before the chain ends holds and
  // releases the spawner again in one go.
  auto order = StepOn<Tasks::ChainTask>(*root, "Chain_FirstOrder");
  auto hold = StepOn<Tasks::DisableAutoActorSpawnTask>(*order->gameObject(), "HoldCustomers");
  hold->autoActorSpawn = spawner;
  auto send = StepOn<Tasks::SpawnActorTask>(*order->gameObject(), "SendOneCustomer");
  send->autoActorSpawn = spawner;
  send->spawnCount = 1;
  auto take = PlayerTakesHotDog(*order->gameObject(), "Wait_TakeHotDog", hotDogs);
  auto served = StepOn<Tasks::WaitNeedItemCompleteTask>(*order->gameObject(), "Wait_Served");
  served->needItemPlace_Editor = Ptr<GameObject>(firstSeat.gameObject());
  auto release = StepOn<Tasks::EnableAutoActorSpawnTask>(*order->gameObject(), "ReleaseCustomers");
  release->autoActorSpawn = spawner;
  auto paid = StepOn<Tasks::WaitIncomeAtIncomeHolderTask>(*order->gameObject(), "Wait_Paid");
  paid->_incomeHoldersData = {Ptr<Core::Income::IncomeHolder>(&firstPile)};
  auto collect = StepOn<Tasks::IncomeHolderCollectTask>(*order->gameObject(), "CollectFirstMoney");
  collect->_incomeHoldersData.emplace_back();
  collect->_incomeHoldersData.back().TargetIncomeHolder = Ptr<Core::Income::IncomeHolder>(&firstPile);
  order->tasks = {hold, send, take, served, release, paid, collect};

  auto firstOrder = Funnel(*root, 3, "truck_first_order");

  // The hint to fetch the next hot dog is pointless while one is already carried.
  auto nextHotDog = PlayerTakesHotDog(*root, "Hint_NextHotDog", hotDogs);
  auto skipHint = StepOn<Tasks::Extension_Task::FastTaskCompleter>(*root, "Skip_NextHotDog");
  auto carried = skipHint->gameObject()->AddComponent<Tasks::Extension_Task::PlayerHasItemTaskSkipRule>();
  carried->itemWhichDetect = ItemType::HotDog;
  skipHint->rulesToSkip = {carried};
  skipHint->tasksToMarkComplete = {nextHotDog};

  auto completed = StepOn<Tasks::WaitBusinessCompleteTask>(*root, "Wait_TruckCompleted");
  completed->locationKey = LocationKey::H1_HotDog_Truck;
  auto done = Funnel(*root, 4, "truck_completed");

  controller->tasks = {{entered, "H1_ftue_truck_entered"},   {cooked, "H1_first_hot_dog"},
                       {order, "H1_first_order"},            {firstOrder, "H1_ftue_first_order"},
                       {skipHint, "H1_skip_next_hot_dog"},   {nextHotDog, "H1_next_hot_dog"},
                       {completed, "H1_truck_completed"},    {done, "H1_ftue_truck_completed"}};
  return root;
}

}  // namespace Content
