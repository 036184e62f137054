#include "sdk_extensions/CrossPromo/CrossPromoSaveLoadSystem.h"

#include "engine/data/Files.h"
#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"
#include "sdk_extensions/CrossPromoAds/ModuleSaveFile.h"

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
  return ModuleSaveFile::Load<CrossPromoSaveData>(Path(), &CrossPromoLogger::LogError,
                                                  "CrossPromotion save file was invalid!");
}

void SaveData(const CrossPromoSaveData& data) {
  if (Path().empty()) Initialize();
  ModuleSaveFile::Save(Path(), data, &CrossPromoLogger::LogError);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoSaveLoadSystem
