/*
 * Finds the subject's need publisher in Awake, waits half a second after Start, then passes that
 * publisher's need and completion events on through its own until OnDestroy. TryGetNeedItem does
 * not wait: it asks the publisher directly.
 */
#include "game/Core/InteractableItems/TaskAdapterSignal.h"

#include "engine/tween/DOTween.h"

namespace Core::InteractableItems::Items {

void TaskAdapterSignal::OnValidate() {
  if (subject && !subject->GetComponent<Core::Interactions::INeedInteraction_Item>()) subject = nullptr;
}

void TaskAdapterSignal::Awake() {
  subjectInteraction = subject ? subject->GetComponent<Core::Interactions::INeedInteraction_Item>() : nullptr;
}

void TaskAdapterSignal::Start() {
  Engine::Ptr<TaskAdapterSignal> self(this);
  startDelay_ = Engine::Tweening::DOVirtual::DelayedCall(0.5f, [self] {
    if (self) self->StartRelaying();
  });
}

void TaskAdapterSignal::StartRelaying() {
  if (!subjectInteraction) return;
  // Needs that opened before the subscription below would otherwise be missed, so they are raised
  // once here before live events are forwarded.
  std::vector<ItemsCarrierTask> open;
  if (subjectInteraction->TryGetNeedItem(open))
    for (const auto& task : open) onInteractionNeed_Item_.Invoke(task);
  subjectInteraction->OnInteractionNeed_Item().Add(this, &TaskAdapterSignal::Subject_OnInteractionNeed_Item);
  subjectInteraction->OnInteractionComplete_Item().Add(this, &TaskAdapterSignal::Subject_OnInteractionComplete_Item);
}

bool TaskAdapterSignal::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return subjectInteraction && subjectInteraction->TryGetNeedItem(tasks);
}

void TaskAdapterSignal::OnDestroy() {
  // The delayed call goes first, so StartRelaying cannot add the handlers again after they are
  // removed below.
  if (startDelay_.IsActive()) startDelay_.Kill();
  if (!subjectInteraction) return;
  subjectInteraction->OnInteractionNeed_Item().Remove(this, &TaskAdapterSignal::Subject_OnInteractionNeed_Item);
  subjectInteraction->OnInteractionComplete_Item().Remove(this, &TaskAdapterSignal::Subject_OnInteractionComplete_Item);
}

}  // namespace Core::InteractableItems::Items
