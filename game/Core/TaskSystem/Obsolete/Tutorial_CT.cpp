#include "game/Core/TaskSystem/Obsolete/Tutorial_CT.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::TaskSystem::Obsolete {

void Tutorial_CT::ManualAwake() {
  readers = {
      {"startSceneComplete", [](const SaveData& d) { return d.startSceneComplete; }},
      {"secondBusinessComplete", [](const SaveData& d) { return d.secondBusinessComplete; }},
      {"thirdBusinessComplete", [](const SaveData& d) { return d.thirdBusinessComplete; }},
      {"fourthBusinessComplete", [](const SaveData& d) { return d.fourthBusinessComplete; }},
      {"fifthBusinessComplete", [](const SaveData& d) { return d.fifthBusinessComplete; }},
      {"sixthBusinessComplete", [](const SaveData& d) { return d.sixthBusinessComplete; }},
      {"sevenBusinessComplete", [](const SaveData& d) { return d.sevenBusinessComplete; }},
      {"eightBusinessComplete", [](const SaveData& d) { return d.eightBusinessComplete; }},
      {"nineBusinessComplete", [](const SaveData& d) { return d.nineBusinessComplete; }},
  };
  saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<SaveData>(uniqueID);
}

bool Tutorial_CT::GetData(const std::string& flag) const {
  auto it = readers.find(flag);
  if (it == readers.end()) {
    Engine::Log::Warning("Tutorial_CT: no flag named \"" + flag + "\".");
    return false;
  }
  return it->second(saveData);
}

}  // namespace Core::TaskSystem::Obsolete
