#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedEventCondition.h"

#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"

namespace Core {

SpendAreaOpenedEventCondition::~SpendAreaOpenedEventCondition() { Unsubscribe(); }

bool SpendAreaOpenedEventCondition::CheckCondition() {
  if (!subscription && !isEventReceived)
    subscription = Businesses::SpendArea::OnComplete_static.Add([this](Businesses::SpendArea* a) { SpendArea_OnComplete(a); });
  return isEventReceived;
}

void SpendAreaOpenedEventCondition::ResetCondition() {
  isEventReceived = false;
  Unsubscribe();
}

void SpendAreaOpenedEventCondition::SpendArea_OnComplete(Businesses::SpendArea* area) {
  if (!area || !area->Data() || area->Data()->uniqueID != showAfterAreaUniqueID) return;
  Unsubscribe();
  isEventReceived = true;
}

void SpendAreaOpenedEventCondition::Unsubscribe() {
  if (subscription) Businesses::SpendArea::OnComplete_static.Remove(subscription);
  subscription = 0;
}

}  // namespace Core
