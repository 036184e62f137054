/*
 * Polls the saved completed businesses in a coroutine for the one business the subclass picks.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitOtherBusinessCompleteTaskBase.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

// Until Init has run globalData is null, which the routine treats as not completed yet.
void WaitOtherBusinessCompleteTaskBase::Init() {
  globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
}

void WaitOtherBusinessCompleteTaskBase::StartTask() { waitRoutine = StartCoroutine(WaitBusinessComplete()); }

Engine::Routine WaitOtherBusinessCompleteTaskBase::WaitBusinessComplete() {
  // The pick is made once, as the routine begins; a different answer from BusinessToWait later
  // would not change the key being awaited.
  const ::Core::Businesses::BusinessData* business = BusinessToWait();
  if (business) {
    const LocationKey key = business->locationKey;
    while (!globalData || !globalData->saveData->completedBusinesses.Contains(key)) co_await Engine::NextFrame{};
  }
  RaiseComplete();
}

void WaitOtherBusinessCompleteTaskBase::ManualOnDestroy() {
  if (waitRoutine) StopCoroutine(waitRoutine);
  waitRoutine = {};
}

}  // namespace Core::TaskSystem::Tasks
