/*
 * Checks how a font installed on the device becomes a font asset for a language, step by step:
 * names for a language code, a file that answers to one of the names, an asset with its material,
 * and a saved note of the path. The tests install font paths in the static DeviceFonts list, which
 * is emptied after each test, and read the results from the asset, the log and the preference
 * store. The name table and the material settings are built with their defaults, which the tests
 * rely on unless they change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/PreferenceStore.h"
#include "engine/ui/DeviceFonts.h"
#include "game/Localization/Core/Font/DynamicTMPFontLoader.h"
#include "game/Localization/Core/Font/TMPFontAssetSerializer.h"
#include "tests/game_localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

using Core::Localization::DynamicTMPFontLoader;
using Core::Localization::FontMaterialExtensionsSettings;
using Core::Localization::ShaderPropertyType;
using Core::Localization::SystemFontVariationsSettings;
using Core::Localization::TMPFontAssetSerializer;
using Engine::UI::DeviceFonts;

class DeviceFontTest : public LocalizationFixture {
 protected:
  void TearDown() override {
    // DeviceFonts is static, so fonts left installed could be found by the next test.
    DeviceFonts::Clear();
    LocalizationFixture::TearDown();
  }
  SystemFontVariationsSettings variations;
  // Copying the reference material's properties is on by default; the copy test relies on that
  // before it turns it off.
  FontMaterialExtensionsSettings extensions;
};

// The table's codes are the font world's, so the text columns "jp" and "sp" find nothing.
TEST_F(DeviceFontTest, TheAndroidNamesAnswerPerTableCodeAndTheColumnCodesJpAndSpFindNone) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(variations.GetLanguageFontVariants("ja"), (Names{"Noto Sans CJK JP", "Noto Serif CJK JP", "Arial"}));
  EXPECT_EQ(variations.GetLanguageFontVariants("es"), (Names{"Roboto", "Noto Sans", "Arial"}));
  EXPECT_EQ(variations.GetLanguageFontVariants("ar"), (Names{"Noto Naskh Arabic", "Noto Sans Arabic", "Arial"}));
  EXPECT_FALSE(variations.GetLanguageFontVariants("jp"));
  EXPECT_FALSE(variations.GetLanguageFontVariants("sp"));
  EXPECT_EQ(variations.iosFontVariants.at("en"), (Names{"San Francisco", "Helvetica Neue", "Arial"})) << "kept, never read";
  // Compares addresses: the table in use must be the Android one itself and not an equal copy.
  EXPECT_EQ(&variations.FontsWithLanguageCode(), &variations.androidFontVariants);
  EXPECT_EQ(variations.androidFontVariants.size(), 13u);
}

TEST_F(DeviceFontTest, AFontIsFoundByItsFileNameOrTheFamilyNamesInsideIt) {
  // The second argument holds the family names inside the file. With none, the file can be found
  // by its file name alone.
  DeviceFonts::Install("/fonts/NotoSans.ttf", {});
  DeviceFonts::Install("/fonts/Roboto-Regular.ttf", {});
  DeviceFonts::Install("/fonts/Roboto-Bold.ttf", {" Roboto "});
  DeviceFonts::Install("/fonts/Noto-Naskh-Arabic.otf", {});
  const auto paths = DeviceFonts::GetPathsToOSFonts();
  // With useLoad false a file can match by its own name or by a family name inside it; with true
  // only the family names count. So "Noto Sans" is found in one mode and not in the other, while
  // "Roboto" finds the bold file both ways. Case, inner spaces and spaces around a name make no
  // difference.
  const struct {
    const char* name;
    bool useLoad;
    const char* found;
  } cases[] = {
      {"Noto Sans", false, "/fonts/NotoSans.ttf"},
      {"  NOTO SANS ", false, "/fonts/NotoSans.ttf"},
      {"Noto Sans", true, ""},                             // the file holds no family name
      {"Roboto", false, "/fonts/Roboto-Bold.ttf"},         // "roboto-regular" keeps its style word
      {"Roboto", true, "/fonts/Roboto-Bold.ttf"},
      {"Noto Naskh Arabic", false, "/fonts/Noto-Naskh-Arabic.otf"},  // hyphens drop from file names
      {"Arial", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.useLoad ? " loading" : ""));
    EXPECT_EQ(DynamicTMPFontLoader::FindFontPath(paths, c.name, c.useLoad), c.found);
    // Starts with text that is no path, to show that FindFont overwrites it even when it finds
    // nothing, and then with an empty string.
    std::string path = "unset";
    EXPECT_EQ(DynamicTMPFontLoader::FindFont(c.name, paths, path, c.useLoad), *c.found != '\0');
    EXPECT_EQ(path, c.found);
  }
}

TEST_F(DeviceFontTest, TheFirstNameWithAFontMakesAnAssetWithACopiedMaterialAndSavesItsPath) {
  // Arial is installed first but stands last among the names for "ja". "Noto Sans CJK JP" has no
  // file here, so the second name wins: the order of the names decides, not the order of
  // installation.
  DeviceFonts::Install("/fonts/Arial.ttf", {"Arial"});
  DeviceFonts::Install("/fonts/NotoSerifCJK-Regular.ttc", {"Noto Serif CJK JP"});
  // A value to recognise in the copy. It has to reach the new material, whose texture must still
  // be the new asset's own atlas.
  latinMaterial->SetFloat("_OutlineWidth", 0.2f);
  const auto asset = DynamicTMPFontLoader::CreateAndSaveTMPFontAsset("ja", latinMaterial, &extensions, &variations);
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->sourceFontFile->path, "/fonts/NotoSerifCJK-Regular.ttc") << "the second name comes before Arial";
  ASSERT_TRUE(asset->material);
  EXPECT_NE(asset->material, latinMaterial);
  EXPECT_FLOAT_EQ(asset->material->GetFloat("_OutlineWidth"), 0.2f);
  EXPECT_EQ(asset->material->mainTexture(), asset->atlasTexture);
  EXPECT_FALSE(latinMaterial->mainTexture()) << "the reference is left as it was";
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("ja"), "/fonts/NotoSerifCJK-Regular.ttc");
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("en"), "");

  // With copying off the asset must still have a usable material that shows its own atlas, so the
  // switch changes only where the properties come from.
  extensions.IsNeedCopyMaterialProperty = false;
  const auto own = DynamicTMPFontLoader::CreateAndSaveTMPFontAsset("en", latinMaterial, &extensions, &variations);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->material->mainTexture(), own->atlasTexture) << "its own material";
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("en"), "/fonts/Arial.ttf");
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("ja"), "") << "one note for all languages";
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Failed to load the system font."));
}

TEST_F(DeviceFontTest, WithoutNamesOrAMatchingFileNothingIsMadeOrSaved) {
  DeviceFonts::Install("/fonts/Roboto.ttf", {"Roboto"});
  // Two ways to fail: "jp" has no names in the table, and no installed file answers to the names
  // for "ko".
  for (const char* code : {"jp", "ko"}) {
    SCOPED_TRACE(code);
    // Cleared for each code, or the error logged for "jp" would also satisfy the check for "ko".
    log.Clear();
    EXPECT_FALSE(DynamicTMPFontLoader::CreateAndSaveTMPFontAsset(code, latinMaterial, &extensions, &variations));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to load the system font."));
  }
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TMPFontAssetSerializer::saveDataKey));
  // The game's entry never makes one, even when a font would be found.
  EXPECT_FALSE(DynamicTMPFontLoader::GetFontAsset("en", latinMaterial, &variations));
  EXPECT_FALSE(DynamicTMPFontLoader::GetFontAsset("en", latinMaterial, &extensions, &variations));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TMPFontAssetSerializer::saveDataKey));
}

TEST_F(DeviceFontTest, OnlyTheCurrentLanguagesOverridesChangeTheCopiedMaterial) {
  // The overrides are chosen by the current language, so it has to be German before the asset is
  // made.
  Start(L::German);
  DeviceFonts::Install("/fonts/Roboto.ttf", {"Roboto"});
  // Each override carries all three values and its type picks the one to use: 3 for Int, 0.5 for
  // Float, red for Color.
  auto property = [](const char* name, ShaderPropertyType type) {
    Core::Localization::ShaderPropertyOverride p;
    p.PropertyName = name;
    p.ShaderPropertyType = type;
    p.IntProperty = 3;
    p.FloatProperty = 0.5f;
    p.ColorProperty = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    return p;
  };
  // The first German entry spreads its properties over three groups, the first of them empty; an
  // empty group must not end the walk. The English entry stands before it, so simply taking the
  // first entry of the list would miss _FaceDilate and _FaceColor.
  extensions.FontMaterialOverridesForLanguages = {
      {L::English, {{{property("_Stencil", ShaderPropertyType::Int)}}}},
      {L::German,
       {{{}},
        {{property("_Stencil", ShaderPropertyType::Int), property("_FaceDilate", ShaderPropertyType::Float)}},
        {{property("_FaceColor", ShaderPropertyType::Color)}}}},
      {L::German, {{{property("_Second", ShaderPropertyType::Float)}}}},
  };
  const auto asset = DynamicTMPFontLoader::CreateAndSaveTMPFontAsset("de", latinMaterial, &extensions, &variations);
  ASSERT_TRUE(asset);
  const auto& material = *asset->material;
  EXPECT_EQ(material.GetInt("_Stencil"), 3);
  EXPECT_FLOAT_EQ(material.GetFloat("_FaceDilate"), 0.5f);
  EXPECT_EQ(material.GetColor("_FaceColor"), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(material.HasProperty("_Second")) << "only the language's first entry";
  // The overrides belong to the copy. The reference material is shared and must not gain
  // properties from one language.
  EXPECT_FALSE(latinMaterial->HasProperty("_Stencil"));
}

TEST_F(DeviceFontTest, TheSavedNoteKeepsOnlyAsciiAndReadsBackPerLanguage) {
  // Each of the five Cyrillic letters becomes one question mark, although it takes two bytes in
  // UTF-8, so the path read back no longer names the file.
  TMPFontAssetSerializer::SerializeFontPath("ru", "/fonts/Шрифт.ttf");
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("ru"), "/fonts/?????.ttf");
  // A bar inside the path cuts it short when it is read back: what follows the bar is lost.
  TMPFontAssetSerializer::SerializeFontPath("ko", "/fonts/a|b.ttf");
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("ko"), "/fonts/a") << "the note splits at every bar";
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("ru"), "");
  // Written by hand to pin the stored form, a JSON object whose EncodePath is an array of numbers.
  // Changing that form would leave notes that are already saved unreadable.
  Engine::PlayerPrefs::SetString(TMPFontAssetSerializer::saveDataKey, R"({"EncodePath":[101,110,124,47,120]})");
  EXPECT_EQ(TMPFontAssetSerializer::DeserializeFontPath("en"), "/x");
}

}  // namespace
}  // namespace LocalizationTest
