#pragma once
// The languages the game ships: fonts per language, registered as built-in resources, and the text
// table read from content/Localization.csv.
#include <string_view>

namespace Core::Localization {
class LocalizationService;
}

namespace Content {

// The text of content/Localization.csv, embedded at build time.
std::string_view LocalizationTableCsv();

void FillLocalizationService(Core::Localization::LocalizationService& service);

}  // namespace Content
