#include "content/Localization.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/Font/FontMaterialExtensionsSettings.h"
#include "game/Localization/Core/Font/FontSettings.h"
#include "game/Localization/Core/Font/SystemFontVariationsSettings.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"

namespace Content {

namespace Loc = Core::Localization;
using L = OrvantaSpace::OrvantaLanguages;
using Engine::Rendering::Material;

namespace {

// A font face shipped in the built-in resources, with its plain, outlined and world-space looks.
struct Face {
  const char* name;
  std::string path;
  std::shared_ptr<Material> plain, outline, world;
};

Face MakeFace(const char* name) {
  Face face{name, std::string("Fonts/") + name, Material::Create(std::string(name) + " Material"),
            Material::Create(std::string(name) + " Outline"), Material::Create(std::string(name) + " World")};
  auto font = std::make_shared<Engine::UI::FontAsset>();
  font->name = name;
  font->material = face.plain;
  Engine::Assets::Resources::Register<const Engine::UI::FontAsset>(face.path, font);
  return face;
}

Loc::FontData ByPath(const Face& face, std::shared_ptr<Material> material) {
  Loc::FontData data;
  data.fontPath = face.path;
  data.material = std::move(material);
  return data;
}

void FillPresets(Loc::FontPresets& presets, L language, const Face& face) {
  presets.Languages = language;
  presets.DefaultFontToUse = Loc::FontPreset{Loc::FontPresets::DEFAULT, ByPath(face, face.plain)};
  presets.FontVariants = {{"outline", ByPath(face, face.outline)}, {"world", ByPath(face, face.world)}};
}

void FillFontSettings(Loc::FontSettings& fonts) {
  auto& assets = ContentAssets::Current();
  // Made per world: the faces are the run's resources, like the rest of its assets.
  const Face latin = MakeFace("Latin");
  const struct {
    L language;
    const char* asset;
    Face face;
  } variants[] = {
      {L::Arabic, "FontSettings_Arabic", MakeFace("Arabic")},
      {L::German, "FontSettings_German", latin},
      {L::French, "FontSettings_French", latin},
      {L::Hindi, "FontSettings_Hindi", MakeFace("Devanagari")},
      {L::Italian, "FontSettings_Italian", latin},
      {L::Japanese, "FontSettings_Japanese", MakeFace("Japanese")},
      {L::Korean, "FontSettings_Korean", MakeFace("Korean")},
      {L::Portuguese, "FontSettings_Portuguese", latin},
      {L::Russian, "FontSettings_Russian", MakeFace("Cyrillic")},
      {L::Spanish, "FontSettings_Spanish", latin},
      {L::Turkish, "FontSettings_Turkish", latin},
      {L::Chinese, "FontSettings_Chinese", MakeFace("Chinese")},
  };
  auto& english = assets.Get<Loc::LocalizationFrontSettings>("FontSettings_English");
  FillPresets(english, L::English, latin);
  fonts.DefaultFontSettings = Engine::Ptr<Loc::LocalizationFrontSettings>(&english);
  for (const auto& v : variants) {
    auto& settings = assets.Get<Loc::LocalizationFrontSettings>(v.asset);
    FillPresets(settings, v.language, v.face);
    fonts.FontSettingsVariants.emplace_back(&settings);
  }
  // The device-font path: its names per language code, and how a font made from one is drawn.
  fonts.systemFontVariationsSettings =
      Engine::Ptr<Loc::SystemFontVariationsSettings>(&assets.Get<Loc::SystemFontVariationsSettings>("SystemFontVariationsSettings"));
  assets.Get<Loc::FontMaterialExtensionsSettings>("FontMaterialExtensionsSettings");
}

}  // namespace

void FillTextTable(Loc::LocalizationSettings& settings, std::string_view text, std::string_view file) {
  auto& assets = ContentAssets::Current();
  const auto rows = ReadTextTable(text, file);
  if (!rows) return;
  const auto& header = rows->front();
  for (size_t r = 1; r < rows->size(); ++r) {
    const auto& row = (*rows)[r];
    if (row.size() != header.size() || row[0].empty()) {
      Engine::Log::Error(std::string(file) + " row " + std::to_string(r + 1) +
                         " does not match the header; skipped.");
      continue;
    }
    auto& entry = assets.Get<Loc::LocalizationObject>("Localization_" + row[0]);
    entry.SetKey(row[0]);
    std::vector<Loc::LocalizationObject::LocalizationVariation> variants;
    for (size_t c = 2; c < row.size(); ++c) {
      if (header[c] == "en") {
        entry.SetDefaultVariant({L::English, row[c]});
      } else if (!row[c].empty()) {
        variants.push_back({Loc::LocalizationSettings::GetLanguageVariant(header[c]), row[c]});
      }
    }
    entry.SetVariants(std::move(variants));
    settings.LocalizationObjects.emplace_back(&entry);
  }
}

std::optional<std::vector<Engine::Csv::Row>> ReadTextTable(std::string_view text, std::string_view file) {
  auto refuse = [file](size_t row, const std::string& why) {
    Engine::Log::Error(std::string(file) + " row " + std::to_string(row) + ": " + why + "; the table is not read.");
    return std::nullopt;
  };
  auto rows = Engine::Csv::ParseQuoted(text);
  if (rows.empty()) return refuse(1, "the table is empty");
  const auto& header = rows.front();
  // Cells split at another separator read as one cell per row, which names no column.
  if (header.size() == 1 && header[0].find(';') != std::string::npos)
    return refuse(1, "the cells are separated by ';', not ','");
  if (header.size() < 3 || header[0] != "code") return refuse(1, "the header does not start with \"code\"");
  if (std::find(header.begin() + 2, header.end(), "en") == header.end())
    return refuse(1, "the header has no column named \"en\" for the English texts");
  if (rows.size() == 1) return refuse(2, "the table has no texts");
  // One entry holds a code's texts: a second row would silently replace the first's.
  std::map<std::string, size_t> firstRow;
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].empty() || rows[r][0].empty()) continue;
    const auto [at, isNew] = firstRow.try_emplace(rows[r][0], r + 1);
    if (!isNew)
      return refuse(r + 1, "the code \"" + rows[r][0] + "\" is on row " + std::to_string(at->second) + " too");
  }
  return rows;
}

void FillLocalizationService(Loc::LocalizationService& service) {
  auto& assets = ContentAssets::Current();
  auto& settings = assets.Get<Loc::LocalizationSettings>("LocalizationSettings", [&assets](Loc::LocalizationSettings& s) {
    s.FontSettings = Engine::Ptr<Loc::FontSettings>(&assets.Get<Loc::FontSettings>("FontSettings", FillFontSettings));
    FillTextTable(s, LocalizationTableCsv(), kTextTableFile);
  });
  service._localizationSettings = Engine::Ptr<Loc::LocalizationSettings>(&settings);
  // Languages without a column of their own.
  service.languageOverrides = {{L::ChineseSimplified, L::Chinese}, {L::ChineseTraditional, L::Chinese}};
}

}  // namespace Content
