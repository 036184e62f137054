#include "content/HotDogTruckTutorial.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/TaskSystem/Tasks/HotDogTruck_Task/HotDogTruckExitTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ActivityHintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/BusinessUITasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/HintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ScreenSwitchTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/UnmaskTasks.h"
#include "game/Core/UI/Businesses/BusinessTaskUITarget.h"
#include "game/Localization/Core/LocalizationObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/SpawnActorTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedItemCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/WaitTimeTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/HidePlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Progression_Task/WaitPlayerLevelTask.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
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

Ptr<Tasks::FTUEAnalyticsEventTask> Funnel(GameObject& parent, int number, const std::string& step) {
  auto task = ChildWith<Tasks::FTUEAnalyticsEventTask>("Ftue_" + step, parent);
  task->levelNumber = number;
  task->context = step;
  task->saveID = "ftue_" + step;
  return task;
}

Ptr<Tasks::ShowPlayerPathTask> LineTo(GameObject& parent, const std::string& name, Engine::Transform& target) {
  auto task = ChildWith<Tasks::ShowPlayerPathTask>(name, parent);
  task->target = Ptr<Engine::Transform>(&target);
  return task;
}

Ptr<Tasks::WaitItemHolderRemoveItemTask> PlayerTakesHotDog(GameObject& parent, const std::string& name,
                                                           Core::InteractableItems::ItemHolder& hotDogs) {
  auto task = ChildWith<Tasks::WaitItemHolderRemoveItemTask>(name, parent);
  task->itemHolders = {Ptr<Core::InteractableItems::ItemHolder>(&hotDogs)};
  task->characterType = Core::Characters::CharacterType::Player;
  return task;
}

}  // namespace

Ptr<GameObject> BuildTruckTutorial(const TruckTutorialParts& parts) {
  auto root = GameObject::Create("Tutorial");
  auto controller = root->AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = kTruckTutorialSaveKey;
  const Ptr<Core::Spawners::AutoActorSpawn> spawner(&parts.customers);
  auto& hotDogs = parts.hotDogs;

  // The funnel numbers follow on from the city's intro (1) and offer of the truck (2).
  auto entered = Funnel(*root, 3, "truck_entered");

  // The way back to the city stays shut until the truck is done.
  auto lockExit = ChildWith<::HotDogTruckLockExitTask>("LockExit", *root);
  lockExit->locker = Ptr<GameObject>(&parts.exitLocker);
  auto welcome = ChildWith<Tasks::ShowDialogueBubbleTask>("Bubble_Welcome", *root);
  welcome->localizationPhrase.LocalizationObject = Ptr<Core::Localization::LocalizationObject>(
      &ContentAssets::Current().Get<Core::Localization::LocalizationObject>("Localization_tutorial_truck_welcome"));

  // A line to the truck's own area, which builds the kitchen and the first table; it goes away by
  // itself once the hero stands there, and the hide is for a hero bought in some other way.
  auto toTruckArea = LineTo(*root, "PathToTruckArea", *parts.truckArea.transform());
  auto truckBought = ChildWith<Tasks::WaitSpendAreaCompleteTask>("Wait_TruckAreaPaid", *root);
  truckBought->spendArea = Ptr<Core::Businesses::SpendArea>(&parts.truckArea);
  auto hideTruckLine = ChildWith<Tasks::HidePlayerPathTask>("HidePath_TruckArea", *root);

  // The customers are held back only once the first table stands (the first hot dog comes after
  // it): a spawner held before its building is up never hears of freed seats again.
  auto cooked = ChildWith<Tasks::WaitItemHolderAddItemTask>("Wait_FirstHotDog", *root);
  cooked->itemHolders = {Ptr<Core::InteractableItems::ItemHolder>(&hotDogs)};
  // The grill's hot dogs are added to the hatch without an availability call.
  cooked->isCheckAvailable = false;

  // The first order, served with the customers held back, a line leading to the hatch and then to
  // the table. They come again before the money is awaited: bills the hero catches in flight never
  // land on the pile, and a hero left standing on the pile does not pick up what lands under it, so
  // the next customers' money and the walks between orders end the last two waits. A list resumed
  // before the chain ends holds and releases the spawner again in one go.
  auto order = ChildWith<Tasks::ChainTask>("Chain_FirstOrder", *root);
  GameObject& chain = *order->gameObject();
  auto hold = ChildWith<Tasks::DisableAutoActorSpawnTask>("HoldCustomers", chain);
  hold->autoActorSpawn = spawner;
  auto send = ChildWith<Tasks::SpawnActorTask>("SendOneCustomer", chain);
  send->autoActorSpawn = spawner;
  send->spawnCount = 1;
  auto toHatch = LineTo(chain, "PathToHatch", parts.hatchSpot);
  auto take = PlayerTakesHotDog(chain, "Wait_TakeHotDog", hotDogs);
  auto toTable = LineTo(chain, "PathToFirstTable", parts.firstPlateSpot);
  auto served = ChildWith<Tasks::WaitNeedItemCompleteTask>("Wait_Served", chain);
  served->needItemPlace_Editor = Ptr<GameObject>(parts.firstSeat.gameObject());
  auto hideOrderLine = ChildWith<Tasks::HidePlayerPathTask>("HidePath_FirstOrder", chain);
  auto release = ChildWith<Tasks::EnableAutoActorSpawnTask>("ReleaseCustomers", chain);
  release->autoActorSpawn = spawner;
  auto paid = ChildWith<Tasks::WaitIncomeAtIncomeHolderTask>("Wait_Paid", chain);
  paid->_incomeHoldersData = {Ptr<Core::Income::IncomeHolder>(&parts.firstPile)};
  auto collect = ChildWith<Tasks::IncomeHolderCollectTask>("CollectFirstMoney", chain);
  collect->_incomeHoldersData.emplace_back();
  collect->_incomeHoldersData.back().TargetIncomeHolder = Ptr<Core::Income::IncomeHolder>(&parts.firstPile);
  order->tasks = {hold, send, toHatch, take, toTable, served, hideOrderLine, release, paid, collect};

  auto firstOrder = Funnel(*root, 4, "truck_first_order");

  // A player idle for a while is shown the business-task panel: the overlay uncovers it until
  // the show button is pressed or a few seconds pass.
  auto& serveTask = ContentAssets::Current().Get<Core::TaskSystem::BusinessTaskData>("BusinessTask_H1_ServeHotDogs", [](Core::TaskSystem::BusinessTaskData& task) {
    task.LocalizationText.LocalizationObject = Ptr<Core::Localization::LocalizationObject>(
        &ContentAssets::Current().Get<Core::Localization::LocalizationObject>("Localization_business_task_h1_serve"));
  });
  auto showTask = ChildWith<Tasks::ShowBusinessUITask>("ShowTask_ServeHotDogs", *root);
  showTask->businessTask = Ptr<Core::TaskSystem::BusinessTaskData>(&serveTask);
  auto taskTarget = ChildWith<Tasks::SetTargetBusinessUITask>("TaskTarget_Hatch", *root);
  taskTarget->target = Ptr<Engine::Transform>(&parts.hatchSpot);
  auto panelTarget = root->AddComponent<Core::UI::BusinessTaskUITarget>();
  auto idle = ChildWith<Tasks::StartDetectionPlayerActivity>("Watch_Idle", *root);
  idle->_businessTaskUITarget = panelTarget;
  auto hint = ChildWith<Tasks::ChainTask>("Chain_PanelHint", *idle->gameObject());
  GameObject& hintChain = *hint->gameObject();
  auto uncover = ChildWith<Tasks::SafeShowTutorialUnmask>("UncoverPanel", hintChain);
  uncover->settings.withTargetProvider = true;
  uncover->settings.targetProvider = panelTarget;
  uncover->settings.withHand = true;
  auto pressed = ChildWith<Tasks::WaitBusinessTaskNotifyTask>("Wait_PanelPressed", hintChain);
  pressed->isCompleteByTime = true;
  pressed->timeInSeconds = 6.0f;
  auto cover = ChildWith<Tasks::HideTutorialUnmaskTask>("HideOverlay", hintChain);
  hint->tasks = {uncover, pressed, cover};
  idle->_chainTask = hint;

  // The hint to fetch the next hot dog waits a moment, so that a player already on the way is
  // not told; it is pointless while one is already carried.
  auto pause = ChildWith<Tasks::WaitTimeTask>("Wait_BeforeNextHotDogHint", *root);
  pause->timeInSeconds = 3.0f;
  auto nextHotDog = PlayerTakesHotDog(*root, "Hint_NextHotDog", hotDogs);
  auto skipHint = ChildWith<Tasks::Extension_Task::FastTaskCompleter>("Skip_NextHotDog", *root);
  auto carried = skipHint->gameObject()->AddComponent<Tasks::Extension_Task::PlayerHasItemTaskSkipRule>();
  carried->itemWhichDetect = ItemType::HotDog;
  skipHint->rulesToSkip = {carried};
  skipHint->tasksToMarkComplete = {nextHotDog};

  // The truck's growth on the way to its completion: the player's second level, then the first
  // table's upgrade to its second level.
  auto level2 = ChildWith<Tasks::WaitPlayerLevelTask>("Wait_PlayerLevel2", *root);
  level2->requiredLevel = 2;
  auto upgraded = ChildWith<Tasks::WaitStuffUpgradeCompleteTask>("Wait_FirstTableUpgraded", *root);
  upgraded->upgradableStuff = Ptr<Core::UpgradableStuff>(&parts.firstTable);
  upgraded->upgradeLevel = 2;

  auto completed = ChildWith<Tasks::WaitBusinessCompleteTask>("Wait_TruckCompleted", *root);
  completed->locationKey = LocationKey::H1_HotDog_Truck;
  auto done = Funnel(*root, 5, "truck_completed");
  auto stopIdle = ChildWith<Tasks::StopDetectionPlayerActivity>("StopWatch_Idle", *root);
  auto unlockExit = ChildWith<Tasks::HotDogTruckTask::HotDogTruckUnlockExitTask>("UnlockExit", *root);
  unlockExit->oneSideRotateDoor = Ptr<Core::DoorsSystem::OneSideRotateDoor>(&parts.exitDoor);
  // With the first business done, the player is invited to the community (once per player).
  auto community = ChildWith<Tasks::ShowDiscordPopupTask>("Show_CommunityPopup", *root);

  controller->tasks = {{entered, "H1_ftue_truck_entered"},     {lockExit, "H1_lock_exit"},
                       {welcome, "H1_welcome_bubble"},          {toTruckArea, "H1_path_to_truck_area"},
                       {truckBought, "H1_truck_area_paid"},     {hideTruckLine, "H1_hide_path_truck_area"},
                       {cooked, "H1_first_hot_dog"},            {order, "H1_first_order"},
                       {firstOrder, "H1_ftue_first_order"},     {showTask, "H1_task_serve_hot_dogs"},
                       {taskTarget, "H1_task_target_hatch"},    {idle, "H1_watch_idle"},
                       {pause, "H1_pause_before_next_hot_dog"},
                       {skipHint, "H1_skip_next_hot_dog"},      {nextHotDog, "H1_next_hot_dog"},
                       {level2, "H1_player_level_2"},           {upgraded, "H1_first_table_upgraded"},
                       {completed, "H1_truck_completed"},       {done, "H1_ftue_truck_completed"},
                       {stopIdle, "H1_stop_watch_idle"},        {unlockExit, "H1_unlock_exit"},
                       {community, "H1_community_popup"}};
  return root;
}

}  // namespace Content
