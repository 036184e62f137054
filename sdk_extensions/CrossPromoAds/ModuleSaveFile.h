#pragma once
// A module's whole-file JSON save under the persistent data folder: no file gives a new record;
// a file that cannot be read or parsed gives none, with the module's own error line.
#include <optional>
#include <string>

#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::ModuleSaveFile {

template <class Record>
std::optional<Record> Load(const std::string& path, void (*logError)(const std::string&), const std::string& invalidMessage) {
  if (!Engine::Files::Exists(path)) return Record{};
  const auto text = Engine::Files::ReadAllText(path);
  Record data;
  if (!text || !Engine::RecordJson::FromJsonOverwrite(*text, data)) {
    logError(invalidMessage);
    return std::nullopt;
  }
  return data;
}

// A failed write is logged as "Setting save exception: " + why; nothing else changes.
template <class Record>
void Save(const std::string& path, const Record& data, void (*logError)(const std::string&)) {
  std::string error;
  if (!Engine::Files::TryWriteAllText(path, Engine::RecordJson::ToJson(data), error))
    logError("Setting save exception: " + error);
}

}  // namespace Kestrow::OrvantaExternals::ModuleSaveFile
