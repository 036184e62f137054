#pragma once
// Waits until the last business of the catalogue's required-stars order is completed.
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitOtherBusinessCompleteTaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitLastBusinessCompleteTask : public WaitOtherBusinessCompleteTaskBase {
 protected:
  ::Core::Businesses::BusinessData* BusinessToWait() const override {
    return ::Core::Businesses::AllBusinessesData::GetLastBusiness_static();
  }
};

}  // namespace Core::TaskSystem::Tasks
