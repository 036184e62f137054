/*
 * Walks a tutorial list without running or changing any step and gathers what is wrong with it as
 * text. CheckTaskList looks at the entries themselves and passes each step to CheckTask, which
 * finds the step's type by a chain of casts and calls itself for nested steps and hints. Both
 * append to one vector, so the problems come out in list order. PadIdsNamed is a separate walk
 * that gathers ids and judges nothing. A step whose type has no branch in CheckTask gets only its
 * requirements checked, so a new step type with references of its own needs a branch there.
 */
#pragma once
// Checks an authored tutorial list before it ships: the controller has its save key, each step is
// listed once with a save id of its own, and every step (nested ones included) has the objects it
// points at. Each problem is one line naming the entry; an empty answer means the list is sound.
// Header-only: the content tests that use it link the game.
#include <set>
#include <string>
#include <vector>

#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableLocationFillTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableLocationFillTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/SpawnActorTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitEnterInAreaTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedInteractionCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedItemCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/FastTaskCompleter.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/CollectIncomeTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/IncomeHolderCollectTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/WaitIncomeAtIncomeHolderTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderAddItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderRemoveItemTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeStartTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/BusPlayStartSceneTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitBusMoveCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Location_Task/WaitLocationLoadTriggerTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowHelicopterPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/ActivateSpotTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterLandedISpotIDTask.h"
#include "game/Core/TaskSystem/Tasks/Camera_Task/CameraTasks.h"
#include "game/Core/TaskSystem/Tasks/PostOffice_Task/ParcelTruckWaits.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ActivityHintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/BusinessUITasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/UnmaskTasks.h"
#include "game/Core/TaskSystem/Tasks/Vfx_Task/VfxTasks.h"
#include "game/Core/TaskSystem/Tasks/Zoo_Task/TerrariumChangeTransitionSettingsTask.h"

namespace TestSupport {

namespace TaskListDetail {

// True only for a list with at least one entry and no empty ones. Unlike std::all_of it fails an
// empty list, because a step that works on a list has nothing to act on without entries: {} and
// {a, null} both fail, {a, b} passes.
template <class List>
bool AllSet(const List& list) {
  if (list.empty()) return false;
  for (const auto& entry : list)
    if (!entry) return false;
  return true;
}

// `where` is the path to the step and grows with each level, so a problem deep in the list can be
// traced back. The second step of a chain at entry 3 with the id "intro" is reported as "entry 3
// (intro) nested 1 (<step name>): target is not set".
inline void CheckTask(const Core::TaskSystem::TaskBase& task, const std::string& where, std::vector<std::string>& problems) {
  using namespace Core::TaskSystem::Tasks;
  // Adds a line and lets the check go on, so one step can report several missing fields.
  auto missing = [&](const char* what) { problems.push_back(where + " (" + task.name() + "): " + what + " is not set"); };
  // Requirements belong to the base type, so they are checked for every step before its type is
  // looked at. Having none is fine; each empty entry gives a line of its own.
  for (const auto& requirement : task.requirementsToStartTask)
    if (!requirement) missing("a requirement");
  // A hint chain the step plays itself, outside the list.
  auto hint = [&](const Engine::Ptr<ChainTask>& chain) {
    // The chain itself is required. When it is there it goes through the full check, so its nested
    // steps are covered as well.
    if (!chain)
      missing("_chainTask");
    else
      CheckTask(*chain, where + " hint", problems);
  };
  // The first cast that succeeds ends the chain, and a cast also succeeds for types derived from
  // the one it names. A type derived from another one listed here therefore needs its branch above
  // the base's, or the base's checks would be run in place of its own.
  if (auto* t = dynamic_cast<const ChainTask*>(&task)) {
    // A chain with no steps gives no problem. An empty nested step is reported under the chain's
    // own path and without its index, as there is no step to name.
    for (size_t i = 0; i < t->tasks.size(); ++i) {
      if (!t->tasks[i])
        missing("a nested step");
      else
        CheckTask(*t->tasks[i], where + " nested " + std::to_string(i), problems);
    }
  } else if (auto* t = dynamic_cast<const StartDetectionPlayerActivity*>(&task)) {
    if (!t->_businessTaskUITarget) missing("_businessTaskUITarget");
    hint(t->_chainTask);
  } else if (auto* t = dynamic_cast<const ShowBusinessTaskClickTutorialAtStart*>(&task)) {
    if (!t->_businessTaskUITarget) missing("_businessTaskUITarget");
    hint(t->_chainTask);
  } else if (auto* t = dynamic_cast<const ShowBusinessUITask*>(&task)) {
    if (!t->businessTask) missing("businessTask");
  } else if (auto* t = dynamic_cast<const SetHelicopterTargetBusinessUITask*>(&task)) {
    // Only an empty id is caught here. Whether a pad of that name exists depends on the scene,
    // which the caller can compare with PadIdsNamed.
    if (t->targetSpotID.empty()) missing("targetSpotID");
  } else if (auto* t = dynamic_cast<const SetTargetBusinessUITask*>(&task)) {
    if (!t->target) missing("target");
  } else if (auto* t = dynamic_cast<const ShowTutorialUnmaskTask*>(&task)) {
    // The flag picks which of the two fields has to be set, and the other may stay empty: with
    // withTargetProvider on, a set target does not make up for an absent targetProvider.
    if (t->settings.withTargetProvider ? !t->settings.targetProvider : !t->settings.target) missing("the overlay's target");
  } else if (auto* t = dynamic_cast<const Camera_Task::CameraFocusOnTargetTask*>(&task)) {
    if (!t->cameraTarget) missing("cameraTarget");
  } else if (auto* t = dynamic_cast<const Camera_Task::CameraActiveTask*>(&task)) {
    if (!t->targetCamera) missing("targetCamera");
  } else if (auto* t = dynamic_cast<const SpawnHelicopterVfxTask*>(&task)) {
    if (!t->vfxPrefab) missing("vfxPrefab");
    // This step names its place by a pad id, where SpawnVfxTask below needs a spawnPoint.
    if (t->targetSpotID.empty()) missing("targetSpotID");
  } else if (auto* t = dynamic_cast<const SpawnVfxTask*>(&task)) {
    if (!t->vfxPrefab) missing("vfxPrefab");
    if (!t->spawnPoint) missing("spawnPoint");
  } else if (auto* t = dynamic_cast<const DespawnVfxTask*>(&task)) {
    if (!t->spawnVfxTask) missing("spawnVfxTask");
  } else if (auto* t = dynamic_cast<const WaitForColorParcelItemSpawnerTrackArrived*>(&task)) {
    if (!t->itemSpawnper) missing("itemSpawnper");
  } else if (auto* t = dynamic_cast<const WaitForOutputParcelStorageTrackArrived*>(&task)) {
    if (!t->storage) missing("storage");
  } else if (auto* t = dynamic_cast<const WaitForOutputParcelStorageTrackMoveEnd*>(&task)) {
    if (!t->storage) missing("storage");
    // The id matters only when the step waits for one particular track: isAnyTrack with an empty
    // trackID passes, and the same empty id without the flag is reported.
    if (!t->isAnyTrack && t->trackID.empty()) missing("trackID");
  } else if (auto* t = dynamic_cast<const TerrariumChangeTransitionSettingsTask*>(&task)) {
    if (!t->terrariumPlace) missing("terrariumPlace");
    if (t->setSettings.empty()) missing("setSettings");
  } else if (auto* t = dynamic_cast<const Extension_Task::FastTaskCompleter*>(&task)) {
    // Skip rules are optional, so an empty list passes and only empty entries in it are reported,
    // whereas tasksToMarkComplete needs at least one entry. The tasks named there are tested for
    // presence only and are not checked from here.
    for (const auto& rule : t->rulesToSkip)
      if (!rule) missing("a skip rule");
    if (!AllSet(t->tasksToMarkComplete)) missing("tasksToMarkComplete");
  } else if (auto* t = dynamic_cast<const FTUEAnalyticsEventTask*>(&task)) {
    // This is the step's own field, apart from the entry's uniqueID that CheckTaskList tests, and
    // it is not compared with other ids.
    if (t->saveID.empty()) missing("saveID");
  } else if (auto* t = dynamic_cast<const BusPlayStartSceneTask*>(&task)) {
    if (!t->busController) missing("busController");
  } else if (auto* t = dynamic_cast<const WaitBusMoveCompleteTask*>(&task)) {
    if (!t->bus) missing("bus");
  } else if (auto* t = dynamic_cast<const HideSpendAreaTask*>(&task)) {
    // Gives a single line whether the list is empty or several of its areas are unset.
    if (!AllSet(t->spendAreas)) missing("spendAreas");
  } else if (auto* t = dynamic_cast<const ShowSpendAreaTask*>(&task)) {
    if (!AllSet(t->spendAreas)) missing("spendAreas");
  } else if (auto* t = dynamic_cast<const ::AddMoneyToPurchaseAreaTask*>(&task)) {
    // The top-up reads its currency off the first area.
    if (!AllSet(t->spendAreas)) missing("spendAreas");
  } else if (auto* t = dynamic_cast<const WaitSpendAreaCompleteTask*>(&task)) {
    if (!t->spendArea) missing("spendArea");
  } else if (auto* t = dynamic_cast<const ShowHelicopterPlayerPathTask*>(&task)) {
    if (t->targetSpotID.empty()) missing("targetSpotID");
  } else if (auto* t = dynamic_cast<const ShowPlayerPathTask*>(&task)) {
    if (!t->target) missing("target");
  } else if (auto* t = dynamic_cast<const WaitLocationLoadTriggerTask*>(&task)) {
    if (!AllSet(t->locationLoadTriggers)) missing("locationLoadTriggers");
  } else if (auto* t = dynamic_cast<const WaitStuffUpgradeStartTask*>(&task)) {
    if (!t->upgradableStuff) missing("upgradableStuff");
  } else if (auto* t = dynamic_cast<const WaitStuffUpgradeCompleteTask*>(&task)) {
    if (!t->upgradableStuff) missing("upgradableStuff");
  } else if (auto* t = dynamic_cast<const DisableAutoActorSpawnTask*>(&task)) {
    if (!t->autoActorSpawn) missing("autoActorSpawn");
  } else if (auto* t = dynamic_cast<const EnableAutoActorSpawnTask*>(&task)) {
    if (!t->autoActorSpawn) missing("autoActorSpawn");
  } else if (auto* t = dynamic_cast<const SpawnActorTask*>(&task)) {
    if (!t->autoActorSpawn) missing("autoActorSpawn");
  } else if (auto* t = dynamic_cast<const DisableLocationFillTask*>(&task)) {
    if (!t->targetLocationFillHelper) missing("targetLocationFillHelper");
  } else if (auto* t = dynamic_cast<const EnableLocationFillTask*>(&task)) {
    if (!t->targetLocationFillHelper) missing("targetLocationFillHelper");
  } else if (auto* t = dynamic_cast<const WaitEnterInAreaTask*>(&task)) {
    if (!t->targetArea) missing("targetArea");
  } else if (auto* t = dynamic_cast<const WaitNeedInteractionCompleteTask*>(&task)) {
    if (!t->needInteractionPlace_Editor) missing("needInteractionPlace_Editor");
  } else if (auto* t = dynamic_cast<const WaitNeedItemCompleteTask*>(&task)) {
    if (!t->needItemPlace_Editor) missing("needItemPlace_Editor");
  } else if (auto* t = dynamic_cast<const WaitItemHolderAddItemTask*>(&task)) {
    if (!AllSet(t->itemHolders)) missing("itemHolders");
  } else if (auto* t = dynamic_cast<const WaitItemHolderRemoveItemTask*>(&task)) {
    if (!AllSet(t->itemHolders)) missing("itemHolders");
  } else if (auto* t = dynamic_cast<const WaitIncomeAtIncomeHolderTask*>(&task)) {
    if (!AllSet(t->_incomeHoldersData)) missing("_incomeHoldersData");
  } else if (auto* t = dynamic_cast<const CollectIncomeTask*>(&task)) {
    // Without isNeedDetectHolder an empty holder is accepted.
    if (t->isNeedDetectHolder && !t->incomeHolder) missing("incomeHolder");
  } else if (auto* t = dynamic_cast<const IncomeHolderCollectTask*>(&task)) {
    // The entries here are records with several fields, not single references, so AllSet does not
    // fit: the empty list is reported first and each record is then looked into.
    if (t->_incomeHoldersData.empty()) missing("_incomeHoldersData");
    for (const auto& entry : t->_incomeHoldersData) {
      if (!entry.TargetIncomeHolder) missing("TargetIncomeHolder");
      // Going over the addresses of the two hint lists lets one loop serve both without copying
      // them. Either list may be empty.
      for (const auto* hints : {&entry.TaskStartWhenCanCollect, &entry.TaskStartWhenCompleteCollect}) {
        // Inside this loop `hint` is a step and hides the lambda of the same name, so CheckTask is
        // called directly. The hints of one step all share the path "<where> hint" and are told
        // apart by their step names.
        for (const auto& hint : *hints) {
          if (!hint)
            missing("a hint step");
          else
            CheckTask(*hint, where + " hint", problems);
        }
      }
    }
  }
}

// Goes depth first, so a chain's ids come out at the chain's place in the list. Ids are added as
// they stand, empty and repeated ones included: two steps naming the same pad give it twice. A new
// step type that names a pad needs a branch here as well as one in CheckTask.
inline void CollectPadIds(const Core::TaskSystem::TaskBase& task, std::vector<std::string>& ids) {
  using namespace Core::TaskSystem::Tasks;
  if (auto* t = dynamic_cast<const ChainTask*>(&task)) {
    // Empty nested steps are passed over in silence, since reporting them is CheckTask's part.
    for (const auto& nested : t->tasks)
      if (nested) CollectPadIds(*nested, ids);
  } else if (auto* t = dynamic_cast<const ShowHelicopterPlayerPathTask*>(&task)) {
    ids.push_back(t->targetSpotID);
  } else if (auto* t = dynamic_cast<const WaitHelicopterLandedISpotIDTask*>(&task)) {
    ids.push_back(t->targetSpotID);
  } else if (auto* t = dynamic_cast<const ActivateSpotTask*>(&task)) {
    // The field has another name in this type, but its value goes into the same list as the other
    // ids.
    ids.push_back(t->targetSpotKey);
  } else if (auto* t = dynamic_cast<const SpawnHelicopterVfxTask*>(&task)) {
    ids.push_back(t->targetSpotID);
  } else if (auto* t = dynamic_cast<const SetHelicopterTargetBusinessUITask*>(&task)) {
    ids.push_back(t->targetSpotID);
  } else if (auto* t = dynamic_cast<const StartDetectionPlayerActivity*>(&task)) {
    if (t->_chainTask) CollectPadIds(*t->_chainTask, ids);
  } else if (auto* t = dynamic_cast<const ShowBusinessTaskClickTutorialAtStart*>(&task)) {
    if (t->_chainTask) CollectPadIds(*t->_chainTask, ids);
  }
}

}  // namespace TaskListDetail

// The helicopter pad ids the list's steps name, nested steps included, in list order: each must be
// a pad of the list's scene, since a step with an unknown id waits for ever.
inline std::vector<std::string> PadIdsNamed(const Core::TaskSystem::TaskController& controller) {
  std::vector<std::string> ids;
  // Entries without a step are skipped, so this can be called on a list that CheckTaskList has not
  // passed.
  for (const auto& entry : controller.Tasks())
    if (entry.task) TaskListDetail::CollectPadIds(*entry.task, ids);
  return ids;
}

// No problem ends the check early, so one call reports everything it can find in the list.
inline std::vector<std::string> CheckTaskList(const Core::TaskSystem::TaskController& controller) {
  std::vector<std::string> problems;
  if (controller.uniqueID.empty()) problems.push_back("the controller has no save key");
  // Steps are told apart by address and ids by text, so two separate steps of the same type are no
  // repeat. Both sets hold the list's own entries only; nested steps and hints are not entered.
  std::set<const Core::TaskSystem::TaskBase*> steps;
  std::set<std::string> ids;
  const auto& tasks = controller.Tasks();
  for (size_t i = 0; i < tasks.size(); ++i) {
    // The index is there because the id alone may be empty or shared: an entry without an id reads
    // "entry 2 ()".
    const std::string where = "entry " + std::to_string(i) + " (" + tasks[i].uniqueID + ")";
    // Empty ids never enter the set, so two entries without one are each reported as having no
    // save id and not as a repeat. For the others, insert tells by its second value whether the id
    // was new; of three entries sharing an id, the last two are reported.
    if (tasks[i].uniqueID.empty()) problems.push_back(where + ": no save id");
    else if (!ids.insert(tasks[i].uniqueID).second) problems.push_back(where + ": save id used again");
    if (!tasks[i].task) {
      // The remaining checks read the step, so the loop moves on to the next entry. The id has
      // been recorded by now, and a later entry using it again is still found.
      problems.push_back(where + ": no step");
      continue;
    }
    if (!steps.insert(tasks[i].task.get()).second) problems.push_back(where + ": step listed again");
    // A step listed twice is checked both times, so its own problems appear under each entry that
    // lists it.
    TaskListDetail::CheckTask(*tasks[i].task, where, problems);
  }
  return problems;
}

}  // namespace TestSupport
