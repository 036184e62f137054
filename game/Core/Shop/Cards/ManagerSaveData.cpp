#include "game/Core/Shop/Cards/ManagerSaveData.h"

#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::Shop {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

ManagerSaveData ManagerSaveData::Load(const std::string& key) { return SaveLoadSystem::Load<ManagerSaveData>(key); }

void ManagerSaveData::Save(const std::string& key) const {
  Engine::Json::Value record = SaveLoadSystem::ReadObject(key).value_or(Engine::Json::Value::object());
  if (!record.is_object()) record = Engine::Json::Value::object();
  record["isShowedFirstFree"] = isShowedFirstFree;
  record["isPurchased"] = isPurchased;
  record["workTimeRemain"] = workTimeRemain;
  record["endTime"] = endTime;
  SaveLoadSystem::Save(key, Engine::Json::Dump(record));
  SaveLoadSystem::ForceSave();
}

}  // namespace Core::Shop
