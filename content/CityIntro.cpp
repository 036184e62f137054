#include "content/CityIntro.h"

#include <string>

#include "content/Child.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/TaskSystem/IntroTasksMigration.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/BusPlayStartSceneTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/SetIntroSceneCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitBusMoveCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Location_Task/WaitLocationLoadTriggerTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/HidePlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/HintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ScreenSwitchTasks.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/Services/Service.h"

namespace Content {

namespace {

namespace Tasks = Core::TaskSystem::Tasks;
using Engine::GameObject;
using Engine::Ptr;

}  // namespace

Ptr<GameObject> BuildCityIntro(Infrastructure::InitializationQueue& queue, Core::TrafficSystem::BusController& bus) {
  auto root = GameObject::Create("IntroTutorial");
  auto controller = root->AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = kCityIntroSaveKey;

  // The funnel's first step goes out at the very start: the buildings' and the truck's steps are
  // numbered after it, and a step whose predecessor was never sent is dropped.
  auto started = ChildWith<Tasks::FTUEAnalyticsEventTask>("Ftue_IntroStarted", *root);
  started->levelNumber = 1;
  started->context = "city_intro_started";
  started->saveID = "ftue_city_intro_started";

  // The truck's area comes up only once the hero is out of the bus; the bus wait between the hide
  // and the show keeps the hide from landing after the show.
  // The screen opens black and clears as the bus sets off.
  auto cover = ChildWith<Tasks::BlackScreenUIActiveTask>("BlackScreenOn", *root);
  auto hideArea = ChildWith<Tasks::HideSpendAreaTask>("HideTruckArea", *root);
  hideArea->hideImmediately = true;
  auto play = ChildWith<Tasks::BusPlayStartSceneTask>("PlayBusArrival", *root);
  play->busController = Ptr<Core::TrafficSystem::BusController>(&bus);
  auto uncover = ChildWith<Tasks::BlackScreenUIActiveTask>("BlackScreenOff", *root);
  uncover->isActive = false;
  auto arrived = ChildWith<Tasks::WaitBusMoveCompleteTask>("Wait_BusArrived", *root);
  arrived->bus = bus.bus;
  // A game closed during the drive saved the bus as sent: the resumed list sends it again.
  arrived->arrivalScene = Ptr<Core::TrafficSystem::BusController>(&bus);
  // The city's title greets the hero off the bus and goes by itself.
  auto title = ChildWith<Tasks::CityTutorialUIActiveTask>("CityTitle", *root);
  auto introDone = ChildWith<Tasks::SetIntroSceneCompleteTask>("SetIntroSceneComplete", *root);
  // The hand over the joystick area until the player first pushes the stick half way.
  auto dragHint = ChildWith<Tasks::DragToMoveTutorialTask>("DragToMoveHint", *root);

  auto showArea = ChildWith<Tasks::ShowSpendAreaTask>("ShowTruckArea", *root);
  auto topUp = ChildWith<AddMoneyToPurchaseAreaTask>("TopUpForTruck", *root);
  auto pathToArea = ChildWith<Tasks::ShowPlayerPathTask>("PathToTruckArea", *root);
  auto areaPaid = ChildWith<Tasks::WaitSpendAreaCompleteTask>("Wait_TruckBought", *root);
  auto hidePath = ChildWith<Tasks::HidePlayerPathTask>("HidePath", *root);
  auto pathToEntrance = ChildWith<Tasks::ShowPlayerPathTask>("PathToTruckEntrance", *root);
  auto entered = ChildWith<Tasks::WaitLocationLoadTriggerTask>("Wait_EnterTruck", *root);

  controller->tasks = {{started, "CT_intro_ftue_started"},       {cover, "CT_intro_black_screen_on"},
                       {hideArea, "CT_intro_hide_truck_area"},   {play, "CT_intro_bus_arrival"},
                       {uncover, "CT_intro_black_screen_off"},   {arrived, "CT_intro_bus_arrived"},
                       {title, "CT_intro_city_title"},           {introDone, "CT_intro_scene_complete"},
                       {dragHint, "CT_intro_drag_hint"},
                       {showArea, "CT_intro_show_truck_area"},
                       {topUp, "CT_intro_top_up"},               {pathToArea, "CT_intro_path_to_truck"},
                       {areaPaid, "CT_intro_truck_bought"},      {hidePath, "CT_intro_hide_path"},
                       {pathToEntrance, "CT_intro_path_to_entrance"}, {entered, "CT_intro_entered_truck"}};

  auto linksGo = GameObject::Create("IntroTutorialLinks");
  auto links = linksGo->AddComponent<CityIntroLinks>();
  links->hideArea = hideArea;
  links->showArea = showArea;
  links->topUp = topUp;
  links->pathToArea = pathToArea;
  links->areaPaid = areaPaid;
  links->pathToEntrance = pathToEntrance;
  links->entered = entered;

  // An owner of the truck never meets the intro: its steps are saved as done before the list wakes.
  auto migrationGo = GameObject::Create("IntroTasksMigration");
  auto migration = migrationGo->AddComponent<Core::IntroTasksMigration>();
  migration->taskController = controller;
  migration->tasksToComplete = controller->tasks;

  queue.manualAwakeOwnersEditor.push_back(linksGo);
  queue.manualAwakeOwnersEditor.push_back(migrationGo);
  queue.manualAwakeOwnersEditor.push_back(root);
  return root;
}

void CityIntroLinks::ManualAwake() {
  namespace Svc = Infrastructure::Services;
  Core::Businesses::BusinessBuilding* building = nullptr;
  if (Svc::Service::Has<Core::Businesses::CityBusinessPlacement>())
    building = Svc::Service::Get<Core::Businesses::CityBusinessPlacement>()->GetBusinessBuilding(LocationKey::H1_HotDog_Truck);
  if (!building || !building->spendingArea || !building->locationLoadTrigger) {
    Engine::Log::Warning("The city has no hot dog truck building with an area and an entrance; the intro's steps about it "
                         "point at nothing.",
                         this);
    return;
  }
  const Ptr<Core::Businesses::SpendArea> area = building->spendingArea;
  if (hideArea) hideArea->spendAreas = {area};
  if (showArea) showArea->spendAreas = {area};
  if (topUp) topUp->spendAreas = {area};
  if (pathToArea) pathToArea->target = Ptr<Engine::Transform>(area->transform());
  if (areaPaid) areaPaid->spendArea = area;
  if (pathToEntrance) pathToEntrance->target = Ptr<Engine::Transform>(building->locationLoadTrigger->transform());
  if (entered) entered->locationLoadTriggers = {building->locationLoadTrigger};
}

}  // namespace Content
