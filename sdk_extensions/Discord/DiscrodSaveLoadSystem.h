#pragma once
// The community module's record in "/DiscordSaveData.json" of the persistent data folder.
#include <optional>
#include <string>

#include "sdk_extensions/Discord/DiscordData.h"

namespace Kestrow::OrvantaExternals::Discord::DiscrodSaveLoadSystem {

inline constexpr const char* kFileName = "/DiscordSaveData.json";

void Initialize();
const std::string& savePath();
// A new record when there is no file; none, with "Discord save file was invalid!", for a file
// that cannot be read or parsed.
std::optional<DiscordSaveData> LoadData();
void SaveData(const DiscordSaveData& data);

}  // namespace Kestrow::OrvantaExternals::Discord::DiscrodSaveLoadSystem
