#pragma once
// Marks a business building's tutorial steps as done for a player who bought or completed that
// business before the steps existed. Runs from the building's wake-up, before its controller wakes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/TaskSystem/TaskController.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem {

class BusinessTutorialMigration : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::Businesses::BusinessData> businessData;
  std::vector<std::string> onPurchasedTask;
  std::vector<std::string> onCompletedTask;
  Engine::Ptr<TaskController> taskController;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void Init();
};

}  // namespace Core::TaskSystem
