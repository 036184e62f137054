#pragma once
// The flags of the old city tutorial's save, readable by name. Nothing in the game asks for them.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::TaskSystem::Obsolete {

class Tutorial_CT : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  struct SaveData {
    bool startSceneComplete = false;
    bool secondBusinessComplete = false;
    bool thirdBusinessComplete = false;
    bool fourthBusinessComplete = false;
    bool fifthBusinessComplete = false;
    bool sixthBusinessComplete = false;
    bool sevenBusinessComplete = false;
    bool eightBusinessComplete = false;
    bool nineBusinessComplete = false;
    ENGINE_JSON_FIELDS(SaveData, startSceneComplete, secondBusinessComplete, thirdBusinessComplete, fourthBusinessComplete,
                       fifthBusinessComplete, sixthBusinessComplete, sevenBusinessComplete, eightBusinessComplete,
                       nineBusinessComplete)
  };

  std::string uniqueID = "Tutorial_data";
  Engine::Ptr<TaskController> taskController;
  SaveData saveData;

  void ManualAwake() override;
  // False for a name that is not one of the save's flags.
  bool GetData(const std::string& flag) const;

 private:
  std::map<std::string, std::function<bool(const SaveData&)>> readers;
};

}  // namespace Core::TaskSystem::Obsolete
