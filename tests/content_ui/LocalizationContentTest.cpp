#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "content/ContentAssets.h"
#include "content/Localization.h"
#include "engine/data/Csv.h"
#include "engine/devices/DeviceInfo.h"
#include "game/Localization/Core/Font/FontSettings.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "test_support/WorldFixture.h"

namespace ContentUiTest {
std::string_view RawStringEnds();  // tests/content_ui/data/RawStringEnds.csv
}

namespace {

using Core::Localization::LocalizationService;
using L = OrvantaSpace::OrvantaLanguages;

class LocalizationContentTest : public TestSupport::WorldTest {};

// The shipped table is read by the game's own rules for a text table.
TEST_F(LocalizationContentTest, EveryTextOfTheTableIsFilledInEveryColumnOnce) {
  const auto read = Content::ReadTextTable(Content::LocalizationTableCsv(), Content::kTextTableFile);
  ASSERT_TRUE(read) << "refused";
  const auto& rows = *read;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Engine::Csv::Row{"code", "max_length", "en", "ar", "de", "fr", "hi", "it", "jp", "ko", "pt", "ru",
                                       "sp", "tr", "zh"}));
  std::set<std::string> keys;
  for (size_t r = 1; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r][0]);
    ASSERT_EQ(rows[r].size(), rows[0].size());
    EXPECT_TRUE(keys.insert(rows[r][0]).second) << "listed twice";
    for (size_t c = 2; c < rows[r].size(); ++c) EXPECT_FALSE(rows[r][c].empty()) << rows[0][c];
  }
}

// Tables that would give every text empty, or none, are refused with the file and the row.
TEST_F(LocalizationContentTest, ATableTheGameCannotReadIsRefusedNamingTheFileAndRow) {
  const struct {
    const char* name;
    const char* table;
    const char* logged;
  } cases[] = {
      {"separated by ;", "\"code\";\"max_length\";\"en\"\n\"k\";\"5\";\"Hello\"\n", "texts.csv row 1: the cells are separated by ';'"},
      {"English as EN", "code,max_length,EN,ru\nk,5,Hello,Privet\n", "texts.csv row 1: the header has no column named \"en\""},
      {"English padded", "code,max_length, en\nk,5,Hello\n", "texts.csv row 1: the header has no column named \"en\""},
      {"no key column", "key,max_length,en\nk,5,Hello\n", "texts.csv row 1: the header does not start with \"code\""},
      {"empty", "", "texts.csv row 1: the table is empty"},
      {"only blank lines", "\r\n\n", "texts.csv row 1: the table is empty"},
      {"header only", "code,max_length,en\n", "texts.csv row 2: the table has no texts"},
      {"a code twice", "code,max_length,en\nk,5,Hello\nj,5,Hi\nk,5,Again\n", "texts.csv row 4: the code \"k\" is on row 2 too"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(Content::ReadTextTable(c.table, "texts.csv"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
  }
  log.Clear();
  const auto rows = Content::ReadTextTable("code,max_length,ru,en\nk,5,Privet,Hello\n", "texts.csv");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 2u);
  EXPECT_TRUE(log.entries().empty());
}

// A text may hold whatever a raw string literal would end at: the table is embedded byte for byte.
TEST_F(LocalizationContentTest, AnEmbeddedTableKeepsEveryByteOfItsFile) {
  const std::string_view text = ContentUiTest::RawStringEnds();
  EXPECT_EQ(text, "\"code\",\"en\"\r\n\"closing\",\"ends )csv_table\"\" and )\"\"\"\" here\"\n"
                  "\"raw\",\"R\"\"csv_table( and \\ and \\x00\"\n");
  const auto rows = Engine::Csv::ParseQuoted(text);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][1], "ends )csv_table\" and )\"\" here");
}

TEST_F(LocalizationContentTest, TheServiceReadsTheTableAndDrawsEachLanguageInAFontOfItsOwnOrTheLatinOne) {
  LocalizationService service;
  Content::FillLocalizationService(service);
  auto& settings = *service._localizationSettings;
  const auto rows = Engine::Csv::ParseQuoted(Content::LocalizationTableCsv());
  ASSERT_EQ(settings.LocalizationObjects.size(), rows.size() - 1);
  const auto title = settings.GetLocalizationObject("stuff_visual_selection_title", L::Russian);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Text, "Выберите стиль");
  EXPECT_EQ(settings.GetDefaultLocalizationObject("stuff_visual_selection_title")->Text, "Choose a style");
  EXPECT_EQ(settings.LocalizationObjects.front()->Variants().size(), 12u) << "one variant per further column";

  auto& fonts = *settings.FontSettings;
  const auto english = fonts.DefaultFontSettings->GetFont("default");
  ASSERT_TRUE(english && english->GetFont()) << "loaded from the built-in resources by path";
  for (L language : {L::German, L::French, L::Spanish}) {
    SCOPED_TRACE(static_cast<int>(language));
    EXPECT_EQ(settings.GetFontVariant(language, "default")->GetFont(), english->GetFont()) << "Latin script";
  }
  for (L language : {L::Russian, L::Arabic, L::Japanese, L::Chinese, L::Hindi, L::Korean}) {
    SCOPED_TRACE(static_cast<int>(language));
    const auto font = settings.GetFontVariant(language, "outline");
    ASSERT_TRUE(font && font->GetFont());
    EXPECT_NE(font->GetFont(), english->GetFont());
  }
  // A text in the Latin font's own material is the default look.
  EXPECT_EQ(fonts.GetFontTag(english->GetFont(), english->GetFont()->material), "default");

  // Chinese of either script reads the one Chinese column.
  Engine::Devices::DeviceInfo::facts().systemLanguage = Engine::Devices::SystemLanguage::ChineseTraditional;
  service.Setup();
  EXPECT_EQ(service.CurrentLanguage(), L::Chinese);
  Engine::Devices::DeviceInfo::Reset();
}

}  // namespace
