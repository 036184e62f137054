#include "sdk_extensions/CrossPromo/CrossPromoSaveLoadSystem.h"

#include "engine/data/Files.h"
#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoSaveLoadSystem {

namespace {
std::string& Path() {
  static std::string path;
  return path;
}
}  // namespace

void Initialize() { Path() = Engine::Files::PersistentDataPath() + kFileName; }

const std::string& savePath() { return Path(); }

std::optional<CrossPromoSaveData> LoadData() {
  if (Path().empty()) Initialize();
  if (!Engine::Files::Exists(Path())) return CrossPromoSaveData{};
  const auto text = Engine::Files::ReadAllText(Path());
  CrossPromoSaveData data;
  if (!text || !Engine::RecordJson::FromJsonOverwrite(*text, data)) {
    CrossPromoLogger::LogError("CrossPromotion save file was invalid!");
    return std::nullopt;
  }
  return data;
}

void SaveData(const CrossPromoSaveData& data) {
  if (Path().empty()) Initialize();
  std::string error;
  if (!Engine::Files::TryWriteAllText(Path(), Engine::RecordJson::ToJson(data), error))
    CrossPromoLogger::LogError("Setting save exception: " + error);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoSaveLoadSystem
