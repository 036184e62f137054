#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

namespace {
// Walks from the end so the erase leaves the entries still to visit in place.
void DropMissing(SpendAreaList& areas) {
  for (size_t i = areas.size(); i-- > 0;)
    if (!areas[i]) areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
}
}  // namespace

void HideSpendAreaTask::OnValidate() {
  BasicTask::OnValidate();
  DropMissing(spendAreas);
}

void HideSpendAreaTask::StartTask() {
  RaiseComplete();
  Hide(hideImmediately);
}

void HideSpendAreaTask::Hide(bool immediately) {
  for (const auto& area : spendAreas) {
    if (!area) continue;
    area->SetIsForceDisabled(isForceDisabled);
    if (immediately)
      area->HideImmediately();
    else
      area->Hide();
  }
}

void ShowSpendAreaTask::OnValidate() {
  BasicTask::OnValidate();
  DropMissing(spendAreas);
}

void ShowSpendAreaTask::Show(bool immediately) {
  for (const auto& area : spendAreas) {
    if (!area) continue;
    if (area->IsComplete()) break;
    area->SetIsForceDisabled(false);
    if (immediately)
      area->ShowImmediately();
    else
      area->Show();
  }
}

void WaitSpendAreaCompleteTask::StartTask() {
  if (!spendArea) return;
  if (spendArea->IsComplete()) {
    RaiseComplete();
    return;
  }
  spendArea->OnComplete.Add(this, &WaitSpendAreaCompleteTask::SpendArea_OnComplete);
  completeImmediatelyId = spendArea->onCompleteImmediately.Add([this] { SpendArea_OnCompleteImmediately(); }, this);
}

void WaitSpendAreaCompleteTask::SpendArea_OnComplete(::Core::Businesses::SpendArea*) { Complete(); }

void WaitSpendAreaCompleteTask::SpendArea_OnCompleteImmediately() { Complete(); }

void WaitSpendAreaCompleteTask::Complete() {
  Unsubscribe();
  RaiseComplete();
}

void WaitSpendAreaCompleteTask::Unsubscribe() {
  if (!spendArea) return;
  spendArea->OnComplete.Remove(this, &WaitSpendAreaCompleteTask::SpendArea_OnComplete);
  if (completeImmediatelyId) spendArea->onCompleteImmediately.Remove(completeImmediatelyId);
  completeImmediatelyId = 0;
}

}  // namespace Core::TaskSystem::Tasks

void AddMoneyToPurchaseAreaTask::StartTask() {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  if (spendAreas.empty() || !spendAreas.front()) {
    // Authored lists always name an area first; without one there is no currency to top up.
    Engine::Log::Warning("Top-up step " + gameObject()->name() + " lists no first area and adds nothing", this);
    RaiseComplete();
    return;
  }
  const auto type = spendAreas.front()->Cost().type;
  auto* store = ::Infrastructure::Services::Service::Get<CurrencyDataStore>();
  const uint64_t balance = store->GetValue(type);
  uint64_t sum = 0;
  for (const auto& area : spendAreas)
    if (area) sum += area->Cost().value;
  if (balance < sum) store->Add(type, sum - balance, kIncomePlace);
  RaiseComplete();
}
