#include "game/Localization/Core/LocalizationSettings.h"

#include <algorithm>
#include <unordered_map>

#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::Localization {

using L = OrvantaLanguages;

LocalizationSettings::~LocalizationSettings() = default;

LocalizationObject* LocalizationSettings::Find(const std::string& key) const {
  for (const auto& entry : LocalizationObjects)
    if (entry && entry->Key() == key) return entry.get();
  return nullptr;
}

std::optional<LocalizationTextData> LocalizationSettings::GetLocalizationObject(const std::string& key, L targetLanguage) const {
  const LocalizationObject* entry = Find(key);
  if (!entry) return std::nullopt;
  if (entry->DefaultVariant().Language == targetLanguage) return LocalizationTextData(entry->DefaultVariant().TextVariant, true);
  for (const auto& v : entry->Variants())
    if (v.Language == targetLanguage) return LocalizationTextData(v.TextVariant, false);
  return LocalizationTextData(entry->DefaultVariant().TextVariant, true);
}

std::optional<LocalizationTextData> LocalizationSettings::GetDefaultLocalizationObject(const std::string& key) const {
  const LocalizationObject* entry = Find(key);
  if (!entry) return std::nullopt;
  return LocalizationTextData(entry->DefaultVariant().TextVariant, true);
}

std::string LocalizationSettings::GetLanguageVariant(L language) {
  switch (language) {
    case L::Arabic: return "ar";
    case L::Chinese:
    case L::ChineseSimplified: return "zh";
    case L::French: return "fr";
    case L::German: return "de";
    case L::Italian: return "it";
    case L::Japanese: return "jp";
    case L::Korean: return "ko";
    case L::Portuguese: return "pt";
    case L::Russian: return "ru";
    case L::Spanish: return "sp";
    case L::Turkish: return "tr";
    case L::Hindi: return "hi";
    default: return "en";
  }
}

L LocalizationSettings::GetLanguageVariant(const std::string& columnName) {
  static const std::pair<const char*, L> kColumns[] = {
      {"en", L::English}, {"ar", L::Arabic},   {"de", L::German},     {"fr", L::French},  {"hi", L::Hindi},
      {"it", L::Italian}, {"jp", L::Japanese}, {"ko", L::Korean},     {"pt", L::Portuguese}, {"ru", L::Russian},
      {"sp", L::Spanish}, {"tr", L::Turkish},  {"zh", L::Chinese}};
  for (const auto& [code, language] : kColumns)
    if (columnName == code) return language;
  return L::English;
}

std::optional<FontData> LocalizationSettings::GetFontVariant(L language, const std::string& fontTag) const {
  if (!FontSettings) return std::nullopt;
  return FontSettings->GetFont(language, GetLanguageVariant(language), fontTag);
}

std::optional<FontData> LocalizationSettings::GetFontVariant(L language, const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                                             const std::shared_ptr<Engine::Rendering::Material>& material) const {
  return GetFontVariant(language, fontAsset ? GetFontTag(fontAsset, material) : std::string());
}

std::optional<FontData> LocalizationSettings::GetFontVariant(const std::string& fontTag) const {
  return GetFontVariant(L::English, fontTag);
}

std::optional<FontData> LocalizationSettings::GetDefaultFont(const std::string& fontTag) const {
  if (isNeedUseDefaultFont) return GetFontVariant(L::English, fontTag);
  return GetFontVariant(Localization::Instance()->CurrentLanguage(), fontTag);
}

std::optional<FontData> LocalizationSettings::GetDefaultFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                                             const std::shared_ptr<Engine::Rendering::Material>& material) const {
  return GetDefaultFont(fontAsset ? GetFontTag(fontAsset, material) : std::string());
}

std::string LocalizationSettings::GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                             const std::shared_ptr<Engine::Rendering::Material>& material) const {
  return FontSettings ? FontSettings->GetFontTag(fontAsset, material) : std::string(FontSettings::DEFAULT);
}

void LocalizationSettings::Setup(const std::vector<OrvantaSpace::LocalizationData>& rows) {
  if (rows.empty()) return;
  // One index for the whole merge, so that it costs time linear in the rows and entries: each key
  // maps to its first entry, the one a lookup finds, and a key the merge adds maps to its new entry.
  std::unordered_map<std::string, LocalizationObject*> index;
  index.reserve(LocalizationObjects.size() + rows.size());
  for (const auto& entry : LocalizationObjects)
    if (entry) index.try_emplace(entry->Key(), entry.get());
  for (const auto& row : rows) {
    auto [at, isNew] = index.try_emplace(row.code, nullptr);
    if (isNew) {
      auto made = std::make_unique<LocalizationObject>();
      made->SetName("LocalizationObject_" + row.code);
      made->Reset();
      made->SetKey(row.code);
      at->second = made.get();
      LocalizationObjects.emplace_back(made.get());
      created_.push_back(std::move(made));
    }
    SetupVariants(*at->second, row);
  }
}

void LocalizationSettings::SetupVariants(LocalizationObject& entry, const OrvantaSpace::LocalizationData& row) {
  const std::pair<const char*, const std::string*> columns[] = {
      {"ar", &row.ar}, {"de", &row.de}, {"en", &row.en}, {"fr", &row.fr}, {"hi", &row.hi}, {"it", &row.it}, {"jp", &row.jp},
      {"ko", &row.ko}, {"pt", &row.pt}, {"ru", &row.ru}, {"sp", &row.sp}, {"tr", &row.tr}, {"zh", &row.zh}};
  for (const auto& [column, text] : columns) SetRemoteData(entry, {column, *text});
}

void LocalizationSettings::SetRemoteData(LocalizationObject& entry, const std::pair<std::string, std::string>& column) {
  TrySetValue(entry, column.first, column.second);
}

void LocalizationSettings::TrySetValue(LocalizationObject& entry, const std::string& columnName, const std::string& text) {
  if (text.empty()) return;
  const L language = GetLanguageVariant(columnName);
  auto defaultVariant = entry.DefaultVariant();
  if (TrySetToVariant(defaultVariant, language, text)) {
    entry.SetDefaultVariant(std::move(defaultVariant));
    return;
  }
  auto variants = entry.Variants();
  for (auto& v : variants) {
    if (TrySetToVariant(v, language, text)) {
      entry.SetVariants(std::move(variants));
      return;
    }
  }
}

bool LocalizationSettings::TrySetToVariant(LocalizationObject::LocalizationVariation& variation, L language,
                                           const std::string& text) {
  if (variation.Language != language) return false;
  variation.TextVariant = text;
  return true;
}

}  // namespace Core::Localization
