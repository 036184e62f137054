/*
 * Wraps the base class's animated work with the motion of the tray's tools. StartTools records
 * each tool's parent and local pose in toolsData before moving it, and StopTools restores from
 * those records and empties the list. An empty list thus means no tool is away, and a repeated
 * StopTools does nothing.
 */
#include "game/Core/Interactable/InteractionBehavior/DentalTool_InteractionBehavior.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/IVisualOwner.h"
#include "game/Core/InteractableItems/HS_DentalItem.h"
#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

void DentalTool_InteractionBehavior::StartInteraction() {
  // A second start during the work would record the moved pose as the original one, and the tools
  // could no longer find their way back to the tray.
  if (interactionProceed) return;
  AnimatedTool_InteractionBehavior::StartInteraction();
  StartTools();
}

void DentalTool_InteractionBehavior::StartTools() {
  Engine::Ptr<ToolStepParts::Item> item = ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
  // Without a tool, or with one that is not a dental item, the base work goes on and no tool
  // moves.
  if (!item) return;
  auto dental = item->GetComponent<Core::InteractableItems::HS_DentalItem>();
  if (!dental) return;
  Engine::Transform* tools[kToolCount] = {dental->FirstDentalTool(), dental->SecondDentalTool(),
                                          dental->ThirdDentalTool()};
  // An authored list of another length moves only the tools it has entries for.
  if (toolsAnimation.size() != kToolCount) {
    Engine::Log::Warning("DentalTool_InteractionBehavior " + gameObject()->name() + " has " +
                             std::to_string(toolsAnimation.size()) + " tool paths for 3 dental tools",
                         this);
  }
  // Two entries move the first two tools and leave the third on the tray; with five entries the
  // last two go unused.
  const size_t count = std::min(kToolCount, toolsAnimation.size());
  // Slots are made for the whole count first, so a missing tool leaves an empty slot that
  // StopTools passes over.
  toolsData.assign(count, DentalToolData{});
  for (size_t i = 0; i < count; ++i) {
    Engine::Transform* tool = tools[i];
    const DentalToolAnimationSettings& settings = toolsAnimation[i];
    if (!tool) continue;
    DentalToolData& data = toolsData[i];
    data.Tool = tool;
    // Parent and local pose must be read before SetParent and the resets below overwrite them.
    data.Parent = tool->parent();
    data.OriginalRotation = tool->localRotation();
    data.OriginalPosition = tool->localPosition();
    tool->SetParent(settings.StartPoint.get(), false);
    tool->SetLocalPosition(Engine::Vector3(0.0f));
    tool->SetLocalRotation(Engine::Quat::identity);
    tool->SetLocalScale(Engine::Vector3(1.0f));
    // A tool without a path still moves to its start point and rests there until the work stops.
    if (settings.Path) {
      data.Path = settings.Path;
      data.Routine = settings.Path->DoPath(tool, settings.LoopCounter);
    }
  }
}

void DentalTool_InteractionBehavior::StopTools() {
  for (DentalToolData& data : toolsData) {
    // The path is stopped before the tool goes back; otherwise it would go on moving the tool on
    // the tray.
    if (data.Path) data.Path->StopCoroutine(data.Routine);
    if (!data.Tool) continue;
    // The parent comes first, since the recorded rotation and position are local to it.
    data.Tool->SetParent(data.Parent.get(), false);
    data.Tool->SetLocalScale(Engine::Vector3(1.0f));
    data.Tool->SetLocalRotation(data.OriginalRotation);
    data.Tool->SetLocalPosition(data.OriginalPosition);
  }
  toolsData.clear();
}

void DentalTool_InteractionBehavior::StopInteraction() {
  AnimatedTool_InteractionBehavior::StopInteraction();
  StopTools();
}

void DentalTool_InteractionBehavior::CompleteInteraction() {
  // An idle dental step is never completed from outside.
  if (!interactionProceed) return;
  // The tools are put back before the base completion, so whatever follows from it finds them on
  // the tray.
  StopTools();
  AnimatedTool_InteractionBehavior::CompleteInteraction();
}

void DentalTool_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  auto* owner = dynamic_cast<Core::Characters::IVisualOwner*>(character);
  // An exit by a character without a visual is ignored, as is a null character, for which the cast
  // gives null.
  if (!owner || !owner->Visual()) return;
  AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(character);
}

}  // namespace Core::Interactable::InteractionBehavior
