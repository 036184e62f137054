#pragma once
// Waits until the business just before this one in the city's order is completed.
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitOtherBusinessCompleteTaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitPreviousBusinessCompleteTask : public WaitOtherBusinessCompleteTaskBase {
 public:
  Engine::Ptr<::Core::Businesses::BusinessData> businessData;

 protected:
  ::Core::Businesses::BusinessData* BusinessToWait() const override {
    return ::Core::Businesses::AllBusinessesData::GetPreviousBusiness_static(businessData.get());
  }
};

}  // namespace Core::TaskSystem::Tasks
