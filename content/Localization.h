#pragma once
// The languages the game ships: fonts per language, registered as built-in resources, and the text
// table read from content/Localization.csv.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Csv.h"

namespace Core::Localization {
class LocalizationService;
class LocalizationSettings;
}

namespace Content {

// The text of content/Localization.csv, embedded at build time.
std::string_view LocalizationTableCsv();
inline constexpr const char* kTextTableFile = "content/Localization.csv";

// The rows of a text table (the header first), or none and a line naming `file` and the row when
// the table cannot give the game's texts: empty, without texts, cells not separated by ",", a
// header that does not start with "code" or has no column named exactly "en", or a code on two
// rows (one would replace the other's texts, and the developer tool would write both back so).
std::optional<std::vector<Engine::Csv::Row>> ReadTextTable(std::string_view text, std::string_view file);

// Adds the texts of a table to the settings: `en` is the default text, every other filled column a
// variant, in column order. A refused table adds no texts; a row that does not match the header
// is skipped with a line naming `file` and the row.
void FillTextTable(Core::Localization::LocalizationSettings& settings, std::string_view text, std::string_view file);

void FillLocalizationService(Core::Localization::LocalizationService& service);

}  // namespace Content
