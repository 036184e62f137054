#pragma once
// Sends the post office's waiting outgoing truck away once the step is recorded as done; with a
// truck already leaving nothing more is sent.
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class LeaveCarTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Locations::PO_PostOffice::OutputParcelStorage> outputParcelStorage;

  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override {
    if (outputParcelStorage) outputParcelStorage->LeaveCarManual();
  }
};

}  // namespace Core::TaskSystem::Tasks
