#pragma once
// The store of localized texts, one entry per key, merged at start with the remote configuration's
// text rows; also the way to the fonts per language.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Localization/Core/Font/FontSettings.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Localization/Core/LocalizationTextData.h"
#include "sdk/OrvantaLanguages.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace Core::Localization {

class LocalizationSettings : public Engine::DataAsset {
 public:
  std::vector<Engine::Ptr<LocalizationObject>> LocalizationObjects;
  Engine::Ptr<Core::Localization::FontSettings> FontSettings;
  bool isNeedUseDefaultFont = true;
  std::string KeyCodeCSVKeysSequence = "code";
  std::string MaxLengthCSVKeysSequence = "max_length";
  std::string LanguageSequence = "en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh";

  ~LocalizationSettings() override;

  const std::vector<Engine::Ptr<LocalizationObject>>& LocalizationObjectsList() const { return LocalizationObjects; }

  std::optional<LocalizationTextData> GetLocalizationObject(const std::string& key, OrvantaLanguages targetLanguage) const;
  std::optional<LocalizationTextData> GetDefaultLocalizationObject(const std::string& key) const;

  static std::string GetLanguageVariant(OrvantaLanguages language);
  static OrvantaLanguages GetLanguageVariant(const std::string& columnName);

  std::optional<FontData> GetFontVariant(OrvantaLanguages language, const std::string& fontTag) const;
  std::optional<FontData> GetFontVariant(OrvantaLanguages language, const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                         const std::shared_ptr<Engine::Rendering::Material>& material) const;
  std::optional<FontData> GetFontVariant(const std::string& fontTag) const;
  std::optional<FontData> GetDefaultFont(const std::string& fontTag) const;
  std::optional<FontData> GetDefaultFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                         const std::shared_ptr<Engine::Rendering::Material>& material) const;
  std::string GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                         const std::shared_ptr<Engine::Rendering::Material>& material) const;

  // The remote merge: replaces texts of existing languages, adds entries for new keys, never adds variants.
  void Setup(const std::vector<OrvantaSpace::LocalizationData>& rows);
  void SetupVariants(LocalizationObject& entry, const OrvantaSpace::LocalizationData& row);
  // One column of a row: its name and text.
  void SetRemoteData(LocalizationObject& entry, const std::pair<std::string, std::string>& column);
  void TrySetValue(LocalizationObject& entry, const std::string& columnName, const std::string& text);
  static bool TrySetToVariant(LocalizationObject::LocalizationVariation& variation, OrvantaLanguages language,
                              const std::string& text);

 private:
  LocalizationObject* Find(const std::string& key) const;
  // Entries the merge made for new keys.
  std::vector<std::unique_ptr<LocalizationObject>> created_;
};

}  // namespace Core::Localization
