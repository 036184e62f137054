/*
 * Checks two editor tools: one lists the characters that the translations use, grouped by script,
 * and the other gives font presets their materials by searching asset names. Both report through
 * the log, so the tests read log entries as well as the changed presets. The font tests put their
 * assets into the static resource registry and take them out again afterwards, and the asset
 * search finds them only while a tool session is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/Extensions/EditorTools.h"
#include "game/Localization/Editor/UniqueCharacterExtractor.h"
#include "tests/game_localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

namespace Loc = Core::Localization;
using Engine::Assets::Resources;

class CharacterToolsTest : public LocalizationFixture {
 protected:
  // Keeps the order of logging, so an index stands for a group's place in the report.
  std::vector<std::string> Infos() const {
    std::vector<std::string> lines;
    for (const auto& e : log.entries())
      if (e.level == Engine::LogLevel::Info) lines.push_back(e.text);
    return lines;
  }
  // Compares the whole text. Looking for a part of it would count "FindDefault=>German_outline"
  // under "FindDefault=>German" too.
  long Count(Engine::LogLevel level, const std::string& text) const {
    return std::count_if(log.entries().begin(), log.entries().end(),
                         [&](const auto& e) { return e.level == level && e.text == text; });
  }
};

// The 10 digits and 32 ASCII punctuation marks in code point order, 42 in all. Each entry ends in
// a space, the last one too. The space character itself is not among them; the test below expects
// it with the Latin letters.
const std::string kCommon =
    "! (U+0021) \" (U+0022) # (U+0023) $ (U+0024) % (U+0025) & (U+0026) ' (U+0027) ( (U+0028) ) (U+0029) * (U+002A) "
    "+ (U+002B) , (U+002C) - (U+002D) . (U+002E) / (U+002F) 0 (U+0030) 1 (U+0031) 2 (U+0032) 3 (U+0033) 4 (U+0034) "
    "5 (U+0035) 6 (U+0036) 7 (U+0037) 8 (U+0038) 9 (U+0039) : (U+003A) ; (U+003B) < (U+003C) = (U+003D) > (U+003E) "
    "? (U+003F) @ (U+0040) [ (U+005B) \\ (U+005C) ] (U+005D) ^ (U+005E) _ (U+005F) ` (U+0060) { (U+007B) | (U+007C) "
    "} (U+007D) ~ (U+007E) ";

// Only variants are scanned, in composed form, each letter in both cases; digits and ASCII
// punctuation are listed after every group and once on their own.
TEST_F(CharacterToolsTest, TheExtractorListsEachGroupsLettersInBothCasesAndTheCommonCharactersApart) {
  settings->LocalizationObjects.clear();
  // "Zebra" is not a variant, so Z, b and r must not be listed. The e with its combining accent
  // has to come out as the single letters É and é, with no plain e. French and German share the
  // Latin group, so their letters are merged.
  Add("k", "Zebra", {{L::French, "ça 7!"}, {L::German, "Cafe\u0301"}, {L::Russian, "Ёж"}, {L::Arabic, "مرحبا"}, {L::Chinese, "你"}});
  Loc::UniqueCharacterExtractor extractor;
  extractor.localizationSettings = settings.get();
  EXPECT_EQ(extractor.commonCharacters.size(), 42u);
  // The second pass must give the same seven lines, so the extractor may not carry letters over
  // from one run to the next.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    log.Clear();
    extractor.ShowGroupByLanguageGroup();
    const auto lines = Infos();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0],
              "Latin Characters:\n  (U+0020) A (U+0041) C (U+0043) F (U+0046) a (U+0061) c (U+0063) f (U+0066) "
              "\u00C7 (U+00C7) \u00C9 (U+00C9) \u00E7 (U+00E7) \u00E9 (U+00E9) " + kCommon);
    EXPECT_EQ(lines[1], "Cyrillic Characters:\nЁ (U+0401) Ж (U+0416) ж (U+0436) ё (U+0451) " + kCommon);
    EXPECT_EQ(lines[2], "Chinese Characters:\n" + kCommon) << "\"zh\" texts carry Chinese, the group lists ChineseSimplified";
    EXPECT_EQ(lines[5], "Devanagari Characters:\n" + kCommon);
    EXPECT_EQ(lines[6], "Common Characters:\n" + kCommon);
  }
  log.Clear();
  extractor.ShowSymbolGroupByLanguageGroup();
  const auto lines = Infos();
  // Thirteen fits six lines of bare symbols followed by the seven lines of the full listing; at
  // index 6 the Latin heading comes round again.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Latin Characters:\n  A C F a c f \u00C7 \u00C9 \u00E7 \u00E9 ");
  EXPECT_EQ(lines[1], "Cyrillic Characters:\nЁ Ж ж ё ");
  // The heading with its line break takes 18 characters; the space letter and its separator make
  // 20.
  EXPECT_EQ(lines[6].substr(0, 20), "Latin Characters:\n  ");
}

class FontFinderTest : public CharacterToolsTest {
 protected:
  void SetUp() override {
    CharacterToolsTest::SetUp();
    // The order matters: "Latin-DE" and "Latin-de-outline" both hold "-de" once lowered, and the
    // default preset takes the first.
    for (const char* name : {"Latin-DE", "Latin-de-outline", "Any-thing"}) {
      auto font = std::make_shared<Engine::UI::FontAsset>();
      font->name = name;
      font->material = Engine::Rendering::Material::Create(std::string(name) + " Material");
      Resources::Register<const Engine::UI::FontAsset>(std::string("Fonts/") + name, font);
      registered.push_back(font);
    }
    german.Languages = L::German;
    german.DefaultFontToUse = Loc::FontPreset{"default", FontData(latin, latinMaterial)};
    // One tag that has an asset, the same tag with a capital that has none, and a preset without a
    // font.
    german.FontVariants = {{"outline", FontData(latin, nullptr)}, {"Outline", FontData(latin, nullptr)}, {"world", FontData()}};
    polish.Languages = L::Polish;
    polish.FontVariants = {{"thing", FontData(latin, nullptr)}};
    fonts->FontSettingsVariants = {&german, &polish};
  }
  void TearDown() override {
    // The registry is static and would keep these fonts for later tests, where they would upset
    // the number of assets found.
    for (const auto& font : registered) Resources::Unregister("Fonts/" + font->name);
    CharacterToolsTest::TearDown();
  }
  std::vector<std::shared_ptr<Engine::UI::FontAsset>> registered;
  Loc::LocalizationFrontSettings german, polish;
};

TEST_F(FontFinderTest, PresetsTakeTheMaterialOfTheFontAssetNamedWithALowerCaseLanguageNameAndTag) {
  {
    // The search answers only while this session lives, so the finder has to run inside the block.
    const EditorTools::ToolSession session;
    EXPECT_EQ(EditorTools::FindAssetsByType<const Engine::UI::FontAsset>().size(), 3u);
    fonts->FindAllFonts();
  }
  const auto& [latinDe, latinOutline, anyThing] = std::tie(registered[0], registered[1], registered[2]);
  EXPECT_EQ(german.DefaultFontToUse->FontData.GetMaterial(), latinDe->material) << "the first asset with \"-de\"";
  EXPECT_EQ(german.FontVariants[0].FontData.GetMaterial(), latinOutline->material);
  EXPECT_FALSE(german.FontVariants[1].FontData.GetMaterial()) << "the tag \"-Outline\" keeps its capital and matches nothing";
  // No asset name holds "--thing", so the language part and the tag are matched separately: each
  // name here has a "-", and "-thing" decides.
  EXPECT_EQ(polish.FontVariants[0].FontData.GetMaterial(), anyThing->material) << "an empty name searches for a lone \"-\"";
  EXPECT_EQ(Count(Engine::LogLevel::Info, "FindDefault=>German_outline"), 1);
  // Three matches German's three variants, with the default itself not counted: the default is
  // searched for again with each variant.
  EXPECT_EQ(Count(Engine::LogLevel::Info, "FindDefault=>German"), 3) << "once per preset";
  EXPECT_EQ(Count(Engine::LogLevel::Info, "FindDefault=>Polish_thing"), 1);
  // Every preset of the entry is checked after each preset.
  EXPECT_EQ(Count(Engine::LogLevel::Warning, "German_Outline MATERIAL==NULL"), 3);
  EXPECT_EQ(Count(Engine::LogLevel::Warning, "German_world FONT==NULL"), 3);
  // "outline" is the first variant and has its material before the first check, so it is not
  // reported.
  EXPECT_EQ(Count(Engine::LogLevel::Warning, "German_outline MATERIAL==NULL"), 0);
}

TEST_F(FontFinderTest, TheGameHasNoAssetSearchSoTheFinderChangesNothing) {
  EXPECT_TRUE(EditorTools::FindAssetsByType<const Engine::UI::FontAsset>().empty());
  fonts->FindAllFonts();
  EXPECT_EQ(german.DefaultFontToUse->FontData.GetMaterial(), latinMaterial);
  EXPECT_FALSE(german.FontVariants[0].FontData.GetMaterial());
  EXPECT_FALSE(log.Contains("FindDefault=>"));
  // The check for missing materials runs even though the search found nothing.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "German_outline MATERIAL==NULL"));
}

}  // namespace
}  // namespace LocalizationTest
