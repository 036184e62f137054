#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "game/Localization/CSV/LocalizationCsvExportPelmira.h"
#include "game/Localization/CSV/LocalizationCsvImportPelmira.h"
#include "game/Localization/CSV/StringExtensions.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "tests/game_localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

namespace Loc = Core::Localization;
namespace fs = std::filesystem;
using Variation = LocalizationObject::LocalizationVariation;

OrvantaSpace::OrvantaLanguages Column(const std::string& code) { return Loc::LocalizationSettings::GetLanguageVariant(code); }

class LocalizationCsvTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // Per process: other checkouts may run the same tests at once.
    folder = fs::temp_directory_path() / ("loc_csv_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    LocalizationFixture::TearDown();
  }

  std::string Export(const std::string& languages = "en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh") {
    const Loc::CSVDataForExportPelmira request("code", "max_length", languages, (folder / "x").string(), Column,
                                               settings->LocalizationObjects);
    return Loc::LocalizationCsvExportPelmira::Instance().ExportToCSV(request);
  }

  // Imports into the fixture's entries; new entries are kept in `created`.
  void Import(const std::string& text, const std::string& spliter = ",") {
    const std::string file = (folder / "in.csv").string();
    ASSERT_TRUE(Engine::Files::WriteAllText(file, text));
    added.clear();
    Loc::CSVDataForImportPelmira request(
        (folder / "x").string(), spliter, "en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh", (folder / "store").string(), {},
        [this](const std::string& key) -> LocalizationObject* {
          for (auto& e : entries)
            if (e->Key() == key) return e.get();
          return nullptr;
        },
        Column, [this] { return created.emplace_back(std::make_unique<LocalizationObject>()).get(); },
        [this](LocalizationObject* entry) { added.push_back(entry); });
    Loc::LocalizationCsvImportPelmira::Instance().ImportFromCSV(request);
  }

  fs::path folder;
  std::vector<std::unique_ptr<LocalizationObject>> created;
  std::vector<LocalizationObject*> added;
};

TEST_F(LocalizationCsvTest, TheFileHasTheHeaderThenOneQuotedRowPerEntryWithEmptyCellsForMissingLanguages) {
  EXPECT_EQ(Loc::StringExtensions::ToStringArray({"a", "b", "c"}), "a,b,c");
  const std::string path = Export("en,ru,fr");
  // 2026-01-01 00:00:00 local: hour, minute, second, month, year without leading zeros.
  EXPECT_EQ(fs::path(path).filename(), "CSVLocalization_00012026.csv");
  EXPECT_EQ(fs::path(path).parent_path(), folder);
  EXPECT_EQ(*Engine::Files::ReadAllText(path),
            "code,max_length,en,ru,fr\n"
            "\"title\",\"19\",\"Choose a style\",\"Выберите стиль\",\"Choisissez un style\"\n"
            "\"apply\",\"9\",\"Apply\",\"Применить\",\"\"\n"
            "\"only_en\",\"12\",\"Only English\",\"\",\"\"\n");
}

// Quotes, separators and line breaks stay inside their cell, so no text moves to another language.
TEST_F(LocalizationCsvTest, TextsWithQuotesSeparatorsAndLineBreaksAreQuotedWithInnerQuotesDoubled) {
  Add("tricky", "Say \"hi\", then\nwave", {{L::Russian, "\"quoted\""}});
  const std::string text = *Engine::Files::ReadAllText(Export("en,ru"));
  EXPECT_NE(text.find("\"tricky\",\"19\",\"Say \"\"hi\"\", then\nwave\",\"\"\"quoted\"\"\"\n"), std::string::npos) << text;
}

TEST_F(LocalizationCsvTest, AnExportInTheSameSecondReplacesTheFileAndALaterOneAddsAnother) {
  const std::string first = Export("en");
  settings->LocalizationObjects.resize(1);
  const std::string second = Export("en");
  EXPECT_EQ(first, second);
  EXPECT_EQ(*Engine::Files::ReadAllText(second), "code,max_length,en\n\"title\",\"19\",\"Choose a style\"\n");
  Advance(1.0);
  EXPECT_EQ(fs::path(Export("en")).filename(), "CSVLocalization_00112026.csv");
}

TEST_F(LocalizationCsvTest, AnExportedFileImportsBackToTheSameTexts) {
  Add("tricky", "Say \"hi\", then\nwave", {{L::Russian, "\"quoted\""}, {L::Chinese, "你好"}});
  std::vector<std::pair<std::string, std::vector<std::string>>> before;
  auto texts = [this] {
    std::vector<std::pair<std::string, std::vector<std::string>>> all;
    for (const auto& e : entries) {
      std::vector<std::string> row{e->DefaultVariant().TextVariant};
      for (const auto& v : e->Variants()) row.push_back(std::to_string(static_cast<int>(v.Language)) + ":" + v.TextVariant);
      std::sort(row.begin() + 1, row.end());  // variants come back in column order
      all.emplace_back(e->Key(), row);
    }
    return all;
  };
  before = texts();
  const std::string path = Export();
  const std::string file = *Engine::Files::ReadAllText(path);
  fs::remove(path);
  Import(file);
  EXPECT_EQ(added.size(), entries.size());
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(texts(), before);
}

TEST_F(LocalizationCsvTest, AnImportedRowReplacesEveryTextOfItsKeyAndEmptyCellsLeaveNoVariant) {
  Import("code,max_length,en,ar,de,fr,hi,it,jp,ko,pt,ru\n"
         "\"title\",\"99\",\"Pick a style\",,\"Stil\",,,,,,,\n"
         "\"no_english\",\"1\",,,,,,,,,,\"Только\"\n");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0], entries[0].get());
  EXPECT_EQ(entries[0]->DefaultVariant().TextVariant, "Pick a style");
  ASSERT_EQ(entries[0]->Variants().size(), 1u) << "the Russian and French texts were left empty";
  EXPECT_EQ(entries[0]->Variants()[0].Language, L::German);
  ASSERT_EQ(created.size(), 1u);
  const auto& fresh = *created[0];
  EXPECT_EQ(added[1], &fresh);
  EXPECT_EQ(fresh.name(), "LocalizationObject_no_english");
  EXPECT_EQ(fresh.Key(), "no_english");
  EXPECT_EQ(fresh.DefaultVariant().TextVariant, "") << "no English text";
  ASSERT_EQ(fresh.Variants().size(), 1u);
  EXPECT_EQ(fresh.Variants()[0].Language, L::Russian);
  EXPECT_TRUE(fs::is_directory(folder / "LocalizationObjects")) << "beside the save path, where new entries belong";
}

TEST_F(LocalizationCsvTest, ARowWithMoreLanguageCellsThanCodesIgnoresTheExtraCellsWithALogLine) {
  Import("code,max_length,en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh,xx\n"
         "\"apply\",\"5\",\"Apply\",,,,,,,,,,,,\"应用\",\"extra\"\n");
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(entries[1]->Variants().size(), 1u);
  EXPECT_EQ(entries[1]->Variants()[0].Language, L::Chinese);
  EXPECT_EQ(entries[1]->Variants()[0].TextVariant, "应用");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the extra cells are ignored"));
}

TEST_F(LocalizationCsvTest, TheSeparatorIsTheRequestsAndTheFirstCsvFileBesideTheSearchPathIsRead) {
  Import("code;max_length;en;ar\n\"apply\";\"5\";\"Apply; now\";\"تطبيق\"\n", ";");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(entries[1]->DefaultVariant().TextVariant, "Apply; now");
  log.Clear();
  Import("code,en\n", ";;");
  EXPECT_TRUE(added.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not one character"));
  fs::remove(folder / "in.csv");
  log.Clear();
  Loc::CSVDataForImportPelmira request;
  request.FindCSVFilePath = (folder / "x").string();
  request.Spliter = ",";
  Loc::LocalizationCsvImportPelmira::Instance().ImportFromCSV(request);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No translation file (*.csv)"));
}

}  // namespace
}  // namespace LocalizationTest
