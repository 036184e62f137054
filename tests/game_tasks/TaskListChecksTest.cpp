/*
 * Tries the checker that reads a task list and reports, as text, what its steps lack. Each test
 * builds a list on a controller, compares the complete set of messages in order, and also shows a
 * list that gives none. A message names the entry by index and save id, then the nested step or
 * the step's object, so the expected texts depend on the order of the AddTask calls. The pad ids
 * named by the steps are gathered by a separate call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "test_support/TaskListChecks.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Strings = std::vector<std::string>;

class TaskListChecksTest : public TaskKit::TaskTest {};

TEST_F(TaskListChecksTest, ASoundListPassesAndEachFaultIsNamed) {
  NewController("truck_tasks");
  auto area = Engine::GameObject::Create("Area")->AddComponent<Core::Interactions::InteractableArea>();
  AddTask<FTUEAnalyticsEventTask>("Analytics", "ftue_1")->saveID = "ftue_step_1";
  auto chain = AddTask<ChainTask>("Chain", "first_order");
  // NewTask keeps the walk step out of the controller's list, so the checker can reach it only
  // through the chain.
  chain->tasks = {NewTask<WaitEnterInAreaTask>("Walk")};
  // The chain holds its steps by a base type, so the field is reached with a cast; it fits because
  // the step was made as this type one line above.
  static_cast<WaitEnterInAreaTask*>(chain->tasks[0].get())->targetArea = area;
  auto skip = AddTask<Extension_Task::FastTaskCompleter>("Skip", "skip_hint");
  auto hint = AddTask("Hint", "hint");
  skip->tasksToMarkComplete = {hint};
  EXPECT_EQ(TestSupport::CheckTaskList(*controller), Strings{});

  // From here the list is spoiled on purpose. This entry has index 4 and names the step that entry
  // 3 already holds.
  controller->tasks.push_back({hint, "hint_again"});
  // Entry 5 gives two messages: its save id is that of entry 0, and its spawner is not set.
  AddTask<SpawnActorTask>("Spawn", "ftue_1");
  chain->tasks.push_back(NewTask<WaitItemHolderRemoveItemTask>("Take"));
  controller->uniqueID.clear();
  // The controller's own message comes first, then the entries by index. The nested step is
  // reported under its chain, entry 1, although it was added last.
  EXPECT_EQ(TestSupport::CheckTaskList(*controller),
            (Strings{"the controller has no save key", "entry 1 (first_order) nested 1 (Take): itemHolders is not set",
                     "entry 4 (hint_again): step listed again", "entry 5 (ftue_1): save id used again",
                     "entry 5 (ftue_1) (Spawn): autoActorSpawn is not set"}));
}

// The steps that point at the panel, an overlay target, the camera, an effect, a truck or a
// terrarium, each missing what it points at, and a hint chain the idle watch plays outside the
// list; the pad ids of the pad-bound kinds, the hint's included, are reported in list order.
TEST_F(TaskListChecksTest, TheHintPanelCameraEffectAndVenueStepsNameWhatTheyMissAndTheirPads) {
  NewController("venue_tasks");
  auto watch = AddTask<StartDetectionPlayerActivity>("Idle", "idle_hint");
  auto hint = NewTask<ChainTask>("Hint");
  auto hand = NewTask<SafeShowTutorialUnmask>("Hand");
  // Asks for a target from a provider, which is left unset until the end of this test.
  hand->settings.withTargetProvider = true;
  auto padTarget = NewTask<SetHelicopterTargetBusinessUITask>("HintPad");
  padTarget->targetSpotID = "pad_b";
  hint->tasks = {hand, padTarget};
  watch->_chainTask = hint;
  AddTask<ShowBusinessUITask>("Panel", "panel");
  AddTask<SetTargetBusinessUITask>("PanelTarget", "panel_target");
  AddTask<Camera_Task::CameraFocusOnTargetTask>("Camera", "camera");
  AddTask<SpawnVfxTask>("Vfx", "vfx");
  auto padVfx = AddTask<SpawnHelicopterVfxTask>("PadVfx", "pad_vfx");
  // This step gets both its prefab and its pad, so entry 5 has no message in the list below.
  padVfx->vfxPrefab = Engine::Template("T/Spark", [](Engine::GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
  padVfx->targetSpotID = "pad_a";
  AddTask<DespawnVfxTask>("VfxOff", "vfx_off");
  AddTask<WaitForColorParcelItemSpawnerTrackArrived>("Truck", "truck");
  // Waiting for one particular truck makes the track id necessary, so this entry gives two
  // messages.
  AddTask<WaitForOutputParcelStorageTrackMoveEnd>("Moved", "moved")->isAnyTrack = false;
  AddTask<TerrariumChangeTransitionSettingsTask>("Rules", "rules");
  EXPECT_EQ(TestSupport::CheckTaskList(*controller),
            (Strings{"entry 0 (idle_hint) (Idle): _businessTaskUITarget is not set",
                     "entry 0 (idle_hint) hint nested 0 (Hand): the overlay's target is not set",
                     "entry 1 (panel) (Panel): businessTask is not set", "entry 2 (panel_target) (PanelTarget): target is not set",
                     "entry 3 (camera) (Camera): cameraTarget is not set", "entry 4 (vfx) (Vfx): vfxPrefab is not set",
                     "entry 4 (vfx) (Vfx): spawnPoint is not set", "entry 6 (vfx_off) (VfxOff): spawnVfxTask is not set",
                     "entry 7 (truck) (Truck): itemSpawnper is not set", "entry 8 (moved) (Moved): storage is not set",
                     "entry 8 (moved) (Moved): trackID is not set", "entry 9 (rules) (Rules): terrariumPlace is not set",
                     "entry 9 (rules) (Rules): setSettings is not set"}));
  // The hint belongs to entry 0 and the effect step is entry 5, so pad_b comes before pad_a.
  EXPECT_EQ(TestSupport::PadIdsNamed(*controller), (Strings{"pad_b", "pad_a"}));

  // Pointed at what they need, they pass.
  auto target = Engine::GameObject::Create("Target");
  watch->_businessTaskUITarget = target->AddComponent<Core::UI::BusinessTaskUITarget>();
  hand->settings.targetProvider = watch->_businessTaskUITarget;
  // Keeps the idle watch alone. Its hint is still checked through it, so an empty result covers
  // the nested steps too.
  controller->tasks.resize(1);
  EXPECT_EQ(TestSupport::CheckTaskList(*controller), Strings{});
}

}  // namespace
