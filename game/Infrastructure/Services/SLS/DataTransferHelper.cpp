#include "game/Infrastructure/Services/SLS/DataTransferHelper.h"

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Services/SLS/DataTransferVersionsHolder.h"
#include "game/Infrastructure/Services/SLS/Version.h"

namespace Infrastructure::Services {

void DataTransferHelper::TransferData(const std::vector<Core::Infrastructure::Saves::ISaveLoadData*>& saveDataTable,
                                      StoredList<std::string>& installedVersions,
                                      const std::string& currentVersionString) {
  installedVersions.Load();
  if (installedVersions.Count() == 0) return;
  const std::string& last = installedVersions.items->back();
  Version lastVersion;
  if (!Version::TryParse(last, lastVersion)) {
    Engine::Log::Warning("Saved installed version \"" + last + "\" is not a version number; saved data is kept.");
    return;
  }
  // The running version takes no part in the decision; parsed for symmetry with the saved one.
  Version currentVersion;
  (void)Version::TryParse(currentVersionString, currentVersion);
  if (lastVersion < DataTransferVersionsHolder::MinVersion()) {
    const Version& min = DataTransferVersionsHolder::MinVersion();
    Engine::Log::Warning("Saved data was written by version " + last + ", older than " + std::to_string(min.Major) +
                         "." + std::to_string(min.Minor) + "." + std::to_string(min.Patch) +
                         ", whose saves are kept; all saved data is wiped and the game starts anew.");
    ClearData(saveDataTable);
  }
}

void DataTransferHelper::ClearData(const std::vector<Core::Infrastructure::Saves::ISaveLoadData*>& /*saveDataTable*/) {
  Engine::PlayerPrefs::DeleteAll();
  Engine::PlayerPrefs::Save();
}

}  // namespace Infrastructure::Services
