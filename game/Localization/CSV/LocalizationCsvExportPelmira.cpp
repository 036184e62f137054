/*
 * Builds the whole table as one string and writes it in a single call. ExportToCSV takes the
 * column codes and the header line from the request, then adds a row per entry: key, maximum
 * length, and the language cells that GetLocalizationVariants appends. The codes set both the
 * number and the order of the language cells, so they have to agree with the header.
 */
#include "game/Localization/CSV/LocalizationCsvExportPelmira.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/dotnet/DateTime.h"

namespace Core::Localization {

// Keeps empty parts and trims nothing: "en,,de" gives "en", "" and "de", and a sequence without a
// comma comes back as one element.
std::vector<std::string> SplitLanguageSequence(const std::string& sequence) {
  std::vector<std::string> codes;
  size_t start = 0;
  for (;;) {
    const auto comma = sequence.find(',', start);
    codes.push_back(sequence.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return codes;
    start = comma + 1;
  }
}

namespace {
// The device's local time.
Engine::DateTime Now() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return Engine::DateTime(world ? world->clock().LocalNowTicks() : 0);
}
}  // namespace

std::string LocalizationCsvExportPelmira::QuoteCell(const std::string& text) {
  std::string cell = "\"";
  for (char c : text) {
    if (c == '"') cell += '"';
    cell += c;
  }
  cell += '"';
  return cell;
}

std::string LocalizationCsvExportPelmira::ExportToCSV(const CSVDataForExportPelmira& exportData) {
  const auto codes = exportData.LanguageCSVKeysSequence();
  std::string text = exportData.CSVHeader() + "\n";
  for (const auto& entry : exportData.LocalizationObjects) {
    // Null entries leave no row behind, so the file can have fewer rows than the list has
    // elements.
    if (!entry) continue;
    std::string line = QuoteCell(entry->Key()) + "," + QuoteCell(std::to_string(entry->GetMaxLength())) + ",";
    GetLocalizationVariants(*entry, line, codes, exportData.GetLanguageTypeFunc);
    text += line + "\n";
  }
  const Engine::DateTime now = Now();
  // The numbers are joined without padding: 09:05:07 in March 2024 gives
  // "CSVLocalization_95732024.csv".
  const std::string fileName = "CSVLocalization_" + std::to_string(now.Hour()) + std::to_string(now.Minute()) +
                               std::to_string(now.Second()) + std::to_string(now.Month()) + std::to_string(now.Year()) +
                               ".csv";
  // Only the folder of the save path counts: "out/texts.csv" puts the file in "out", and
  // "texts.csv" itself is not written.
  const std::filesystem::path folder = std::filesystem::path(exportData.FileSavePath).parent_path();
  const std::string path = (folder / fileName).string();
  if (!Engine::Files::WriteAllText(path, text)) {
    Engine::Log::Error("The texts could not be exported to " + path + ".");
    return {};
  }
  return path;
}

void LocalizationCsvExportPelmira::GetLocalizationVariants(const LocalizationObject& entry, std::string& line,
                                                           const std::vector<std::string>& codes,
                                                           const LanguageTypeFunc& getLanguageTypeFunc) const {
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) line += ",";
    const auto language = getLanguageTypeFunc ? getLanguageTypeFunc(codes[i]) : OrvantaSpace::OrvantaLanguages::English;
    // A fallback here would put the default text into a missing language's cell, and the next
    // import would store it as a real translation.
    line += QuoteCell(entry.TryGetLocalization(language, false).Text);
  }
}

}  // namespace Core::Localization
