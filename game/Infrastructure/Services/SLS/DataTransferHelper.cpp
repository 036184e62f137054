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
  if (lastVersion < DataTransferVersionsHolder::MinVersion()) ClearData(saveDataTable);
}

void DataTransferHelper::ClearData(const std::vector<Core::Infrastructure::Saves::ISaveLoadData*>& /*saveDataTable*/) {
  Engine::PlayerPrefs::DeleteAll();
  Engine::PlayerPrefs::Save();
}

}  // namespace Infrastructure::Services
