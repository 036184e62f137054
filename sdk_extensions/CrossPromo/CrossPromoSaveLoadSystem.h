#pragma once
// The cross-promotion's attribution list in "/CrossPromoSaveData.json" of the persistent data folder.
#include <optional>
#include <string>

#include "sdk_extensions/CrossPromo/CrossPromoData.h"

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoSaveLoadSystem {

inline constexpr const char* kFileName = "/CrossPromoSaveData.json";

// Sets the save path to the persistent data folder + kFileName.
void Initialize();
const std::string& savePath();
// A new empty record when there is no file; none, with an error line, for a file that cannot be
// read or parsed.
std::optional<CrossPromoSaveData> LoadData();
// A failed write is logged; nothing else changes.
void SaveData(const CrossPromoSaveData& data);

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoSaveLoadSystem
