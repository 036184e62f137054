#pragma once
// Wipes saves written by versions too old to be read.
#include <string>
#include <vector>

#include "game/Infrastructure/Saves/SaveInterfaces.h"
#include "game/Infrastructure/Saves/StoredList.h"

namespace Infrastructure::Services {

class DataTransferHelper {
 public:
  // Loads `installedVersions`; when the last version that ran is older than the oldest kept one,
  // the whole preference store is deleted. A last entry that is not a version is logged and
  // treated like no earlier run, so a tampered entry never costs the player's progress.
  static void TransferData(const std::vector<Core::Infrastructure::Saves::ISaveLoadData*>& saveDataTable,
                           StoredList<std::string>& installedVersions, const std::string& currentVersionString);
  // Deletes every key of the preference store (the table is not consulted).
  static void ClearData(const std::vector<Core::Infrastructure::Saves::ISaveLoadData*>& saveDataTable);
};

}  // namespace Infrastructure::Services
