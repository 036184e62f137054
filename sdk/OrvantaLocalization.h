#pragma once
// The SDK's own texts: a table from text key to one text per language, rebuilt from the remote
// configuration's "localization" rows whenever a configuration is applied.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/OrvantaLanguages.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace OrvantaSpace {

class OrvantaLocalization {
 public:
  using Texts = std::unordered_map<OrvantaLanguages, std::string>;

  static inline OrvantaLanguages currentLanguage = OrvantaLanguages::English;
  static inline std::unordered_map<std::string, Texts> localizationTexts;
  static const std::vector<OrvantaLanguages>& supportedLanguages();
  // Set by the last text request whose key had no entry.
  static inline bool keyNotFound = false;

  // Rebuilds the table from the rows and chooses the language from the device.
  static void Setup(const std::vector<LocalizationData>& rows);
  // The key's text in the current language with "{1}" … "{5}" filled where a value is given and
  // "\n", "\t" written as line breaks and tabs; "NOT FOUND[" + key + "]" for an unknown key.
  static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = std::nullopt,
                                      const std::optional<std::string>& val2 = std::nullopt,
                                      const std::optional<std::string>& val3 = std::nullopt,
                                      const std::optional<std::string>& val4 = std::nullopt,
                                      const std::optional<std::string>& val5 = std::nullopt);
  static bool NoLocalizationKey(const std::string& key) { return !localizationTexts.contains(key); }
  static void OverrideLanguage(OrvantaLanguages language) { currentLanguage = language; }
  // The device's system language in the engine's numbering (the device facts).
  static OrvantaLanguages SystemLanguage();
  // The platform locale's default language code ("hi"); empty, after an error line, on failure.
  static std::string GetNativeSystemLanguage();

  // Back to a fresh process.
  static void ResetForNewRun();
};

}  // namespace OrvantaSpace
