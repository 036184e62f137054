/*
 * Assembles a tutorial as one object tree: a root carrying the task controller, with the step
 * objects beneath it. Each public building call makes its step components, wires them to one
 * another and ends in Add, so the order of calls is the order of the controller's list. OpenArea
 * and FirstOrder differ just in the wait they make; both hand it to Section, which wraps it in the
 * shared guidance. The panel flag set at construction decides whether panel steps and the idle
 * hint are built at all. Finish comes last, since it closes the list and returns the root.
 */
#include "content/VenueTutorial.h"

#include <vector>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/VenueTutorialLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/Camera_Task/CameraTasks.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/WaitTimeTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/CollectIncomeTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/HidePlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ActivityHintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/BusinessUITasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/UnmaskTasks.h"
#include "game/Core/TaskSystem/Tasks/Vfx_Task/VfxTasks.h"
#include "game/Core/UI/Businesses/BusinessTaskUITarget.h"

namespace Content {

namespace {

namespace Tasks = Core::TaskSystem::Tasks;
using Engine::GameObject;
using Engine::Ptr;

// How long the hand points at the panel when the player does not press it.
constexpr float kIdleHintSeconds = 5.0f;
// How long the camera stays on what was put up before it comes back.
constexpr float kCameraHoldSeconds = 1.5f;

}  // namespace

// The template is a function-local static, built on the first call, so every section refers to the
// same one and the returned reference stays valid after the call.
const Engine::Template& TutorialTargetVfxTemplate() {
  static const Engine::Template vfx("Tutorial/TargetVfx", [](GameObject& root) {
    root.SetName("TutorialTargetVfx");
    root.AddComponent<Engine::ParticleSystem>();
  });
  return vfx;
}

// The root is created in the initializer list because the body already needs it to attach the
// controller. The save key is stored as given, without the prefix that step ids get.
VenueTutorial::VenueTutorial(const std::string& prefix, const std::string& saveKey, bool usePanel)
    : prefix(prefix), usePanel(usePanel), root(GameObject::Create("Tutorial")) {
  controller = root->AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = saveKey;
}

// Joins prefix and id with an underscore: prefix "Cafe" and id "first_area" give
// "Cafe_first_area". Ids should differ within a list, and changing one changes the key its step is
// listed under.
void VenueTutorial::Add(const std::string& id, const Ptr<Core::TaskSystem::TaskBase>& step) {
  controller->tasks.push_back({step, prefix + "_" + id});
}

// Without the panel nothing is made or added, and Finish tests the same flag, so start and stop
// entries stay paired.
void VenueTutorial::IdleHint(const std::string& id) {
  if (!usePanel) return;
  auto watch = ChildWith<Tasks::StartDetectionPlayerActivity>("IdleHint", *root);
  // One target component serves both the watch and the hand, so both refer to the same panel.
  auto panel = ChildWith<Core::UI::BusinessTaskUITarget>("IdleHint_PanelTarget", *root);
  watch->_businessTaskUITarget = panel;
  // The hint's own steps belong to no list: the watch plays them. No dimmed background, so the
  // stick and the buttons stay free while the hand points.
  auto hint = ChildWith<Tasks::ChainTask>("IdleHint_Chain", *root);
  GameObject& chain = *hint->gameObject();
  auto show = ChildWith<Tasks::SafeShowTutorialUnmask>("ShowPanelHand", chain);
  show->settings.withBackground = false;
  show->settings.withHand = true;
  show->settings.withTargetProvider = true;
  show->settings.targetProvider = panel;
  auto pressed = ChildWith<Tasks::WaitBusinessTaskNotifyTask>("Wait_PanelPressed", chain);
  // The wait also ends by time, after 5 seconds, so the chain can go on to hide the hand even if
  // the panel is never pressed.
  pressed->isCompleteByTime = true;
  pressed->timeInSeconds = kIdleHintSeconds;
  auto hide = ChildWith<Tasks::HideTutorialUnmaskTask>("HidePanelHand", chain);
  hint->tasks = {show, pressed, hide};
  watch->_chainTask = hint;
  Add(id, watch);
}

// Builds a chain of seven steps with the panel, or five without it, and adds it as a single list
// entry.
void VenueTutorial::Section(const std::string& id, const std::string& task, Engine::Transform& target,
                            const Ptr<Core::TaskSystem::TaskBase>& wait) {
  auto section = ChildWith<Tasks::ChainTask>("Chain_" + id, *root);
  GameObject& chain = *section->gameObject();
  std::vector<Ptr<Core::TaskSystem::TaskBase>> steps;
  if (usePanel) {
    // The asset name carries the prefix and id, as in "Cafe_Task_first_area", so venues using the
    // same section ids keep separate task texts.
    auto& data = ContentAssets::Current().Get<Core::TaskSystem::BusinessTaskData>(
        prefix + "_Task_" + id, [&task](Core::TaskSystem::BusinessTaskData& d) { d.task = task; });
    auto show = ChildWith<Tasks::ShowBusinessUITask>("ShowTask", chain);
    show->businessTask = Ptr<Core::TaskSystem::BusinessTaskData>(&data);
    auto point = ChildWith<Tasks::SetTargetBusinessUITask>("SetTaskTarget", chain);
    point->target = Ptr<Engine::Transform>(&target);
    steps = {show, point};
  }
  auto vfx = ChildWith<Tasks::SpawnVfxTask>("TargetVfx", chain);
  vfx->vfxPrefab = TutorialTargetVfxTemplate();
  vfx->spawnPoint = Ptr<Engine::Transform>(&target);
  auto line = ChildWith<Tasks::ShowPlayerPathTask>("PathToTarget", chain);
  line->target = Ptr<Engine::Transform>(&target);
  auto hideLine = ChildWith<Tasks::HidePlayerPathTask>("HidePath", chain);
  auto vfxOff = ChildWith<Tasks::DespawnVfxTask>("TargetVfxOff", chain);
  // The removal step is tied to this section's own spawn step, which tells it which effect to take
  // away.
  vfxOff->spawnVfxTask = vfx;
  // The caller had to make the wait before this chain existed, so it is moved under the chain here
  // to sit with the other steps.
  if (wait) wait->transform()->SetParent(chain.transform(), false);
  // The wait stands between the guidance and its removal: the effect and line are up while it
  // runs, and both are cleared once it completes.
  steps.insert(steps.end(), {vfx, line, wait, hideLine, vfxOff});
  section->tasks = steps;
  Add(id, section);
}

// The wait starts out under the root and Section moves it. The area supplies both the condition,
// being paid, and the place to point at, its own transform.
void VenueTutorial::OpenArea(const std::string& id, const std::string& task, Core::Businesses::SpendArea& area) {
  auto paid = ChildWith<Tasks::WaitSpendAreaCompleteTask>("Wait_AreaPaid", *root);
  paid->spendArea = Ptr<Core::Businesses::SpendArea>(&area);
  Section(id, task, *area.transform(), paid);
}

// The place only guides the player; completion depends on collecting BlueMoney, not on reaching
// the place.
void VenueTutorial::FirstOrder(const std::string& id, const std::string& task, Engine::Transform& place) {
  auto paid = ChildWith<Tasks::CollectIncomeTask>("Wait_FirstMoney", *root);
  paid->currencyType = Infrastructure::Currencies::CurrencyType::BlueMoney;
  Section(id, task, place, paid);
}

// A plain chain outside Section, so it shows no panel task, effect or line, and it is built the
// same with or without the panel. The camera holds for 1.5 seconds between focus and return.
void VenueTutorial::CameraFlight(const std::string& id, Engine::Transform& target) {
  auto flight = ChildWith<Tasks::ChainTask>("Chain_Camera_" + id, *root);
  GameObject& chain = *flight->gameObject();
  auto focus = ChildWith<Tasks::Camera_Task::CameraFocusOnTargetTask>("CameraToTarget", chain);
  focus->cameraTarget = Ptr<Engine::Transform>(&target);
  auto hold = ChildWith<Tasks::WaitTimeTask>("CameraHold", chain);
  hold->timeInSeconds = kCameraHoldSeconds;
  auto back = ChildWith<Tasks::Camera_Task::CameraResetPositionTask>("CameraBack", chain);
  flight->tasks = {focus, hold, back};
  Add(id, flight);
}

// The stop step is appended at the moment of this call, so a step added afterwards would come
// behind it in the list.
Ptr<GameObject> VenueTutorial::Finish() {
  if (usePanel) Add("stop_idle_hint", ChildWith<Tasks::StopDetectionPlayerActivity>("StopIdleHint", *root));
  return root;
}

// The ids here are fixed, so call this once per list and give a venue's own steps other ids. The
// camera flight follows the first area because its target is what that area put up.
void AddFirstSteps(VenueTutorial& list, const VenueTutorialTexts& texts, const VenueTutorialParts& parts) {
  list.IdleHint("idle_hint");
  list.OpenArea("first_area", texts.firstArea, parts.firstArea);
  list.CameraFlight("camera_to_equipment", parts.builtEquipment);
  list.FirstOrder("first_order", texts.firstOrder, parts.firstOrder);
  list.OpenArea("next_area", texts.nextArea, parts.nextArea);
}

}  // namespace Content
