#include "game/Core/TaskSystem/ReceptCarrierTaskMediator.h"

#include <algorithm>

#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::TaskSystem {

template <class F>
bool ReceptCarrierTaskMediator::Count(ItemType kind, F&& passOn) {
  const bool passed = counterDict[kind] == 0;
  if (passed) passOn();
  int& counter = counterDict[kind];
  counter += 1;
  auto condition = std::find_if(condions.begin(), condions.end(),
                                [kind](const TaskInvokeCondition& c) { return c.Item == kind; });
  // A zero Ratio leaves the counter as it is, so after the first need none is passed on again;
  // the remainder keeps the counter's sign, so a negative Ratio acts like its absolute value.
  if (condition != condions.end() && condition->Ratio != 0) counter %= condition->Ratio;
  return passed;
}

void ReceptCarrierTaskMediator::Subscribe() {
  subscribedMachine_ = receptProduceMachine;
  if (subscribedMachine_) {
    subscribedMachine_->OnInteractionNeed_Item().Add(this, &ReceptCarrierTaskMediator::ReceptProduceMachine_OnInteractionNeedItem);
  }
}

void ReceptCarrierTaskMediator::Unsubscribe() {
  if (subscribedMachine_) {
    subscribedMachine_->OnInteractionNeed_Item().Remove(this,
                                                        &ReceptCarrierTaskMediator::ReceptProduceMachine_OnInteractionNeedItem);
  }
  subscribedMachine_ = nullptr;
}

void ReceptCarrierTaskMediator::ReceptProduceMachine_OnInteractionNeedItem(ItemsCarrierTask task) {
  Count(task.needItem, [&] { onInteractionNeed_Item_.Invoke(task); });
}

bool ReceptCarrierTaskMediator::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  counterDict.clear();
  std::vector<ItemsCarrierTask> machineTasks;
  if (receptProduceMachine && receptProduceMachine->TryGetNeedItem(machineTasks)) {
    for (const auto& task : machineTasks) {
      const bool hasCondition = std::any_of(condions.begin(), condions.end(),
                                            [&](const TaskInvokeCondition& c) { return c.Item == task.needItem; });
      if (!hasCondition) continue;
      Count(task.needItem, [&] { tasks.push_back(task); });
    }
  }
  return !tasks.empty();
}

}  // namespace Core::TaskSystem
