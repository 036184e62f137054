#include "game/Features/LeaderBoard/Foundation/Starters/SpendAreaCompleteStarter.h"

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedCondition.h"

namespace Core {

SpendAreaCompleteStarter::~SpendAreaCompleteStarter() { Unsubscribe(); }

void SpendAreaCompleteStarter::ManualAwake() {
  if (IsCanStart()) {
    OnCanStart.Invoke();
    return;
  }
  if (!subscription)
    subscription = Businesses::SpendArea::OnComplete_static.Add([this](Businesses::SpendArea* a) { SpendArea_OnComplete(a); });
}

bool SpendAreaCompleteStarter::IsCanStart() {
  showAfterArea = Businesses::AllSpendAreaData::GetSpendAreaData(showAfterAreaUniqueID);
  if (!showAfterArea) return false;
  targetSpendAreaSaveData = SpendAreaOpenedCondition::LoadAreaSave(showAfterArea->uniqueID);
  return SpendAreaOpenedCondition::IsOpen(*showAfterArea, targetSpendAreaSaveData);
}

void SpendAreaCompleteStarter::SpendArea_OnComplete(Businesses::SpendArea* area) {
  if (!area || !showAfterArea || area->Data() != showAfterArea) return;
  Unsubscribe();
  OnCanStart.Invoke();
}

void SpendAreaCompleteStarter::Unsubscribe() {
  if (subscription) Businesses::SpendArea::OnComplete_static.Remove(subscription);
  subscription = 0;
}

}  // namespace Core
