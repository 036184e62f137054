/*
 * Keeps the module's save path and passes loads and saves to the shared save-file helper, with
 * this module's record type and error text.
 */
#include "sdk_extensions/Discord/DiscrodSaveLoadSystem.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "sdk_extensions/CrossPromoAds/ModuleSaveFile.h"

namespace Kestrow::OrvantaExternals::Discord::DiscrodSaveLoadSystem {

namespace {
// A function-local static is built on first use, so it does not depend on the order of static
// initialisation.
std::string& Path() {
  static std::string path;
  return path;
}
void LogError(const std::string& message) { Engine::Log::Error(message); }
}  // namespace

// The file name brings its own leading slash: folder "/data/app" gives
// "/data/app/DiscordSaveData.json".
void Initialize() { Path() = Engine::Files::PersistentDataPath() + kFileName; }

const std::string& savePath() { return Path(); }

std::optional<DiscordSaveData> LoadData() {
  // Lets a load work even before Initialize has been called.
  if (Path().empty()) Initialize();
  return ModuleSaveFile::Load<DiscordSaveData>(Path(), &LogError, "Discord save file was invalid!");
}

void SaveData(const DiscordSaveData& data) {
  if (Path().empty()) Initialize();
  ModuleSaveFile::Save(Path(), data, &LogError);
}

}  // namespace Kestrow::OrvantaExternals::Discord::DiscrodSaveLoadSystem
