#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/devtool/DevTool.h"
#include "content/Localization.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The tool on a copy of the content's table in a folder of its own: the real file is never written.
class LocalizationToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::PlayerPrefs::UseMemoryStore();
    // Per process: other checkouts may run the same tests at once.
    folder = fs::temp_directory_path() /
             ("devtool_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "out");
    table = (folder / "Localization.csv").string();
  }
  void TearDown() override {
    fs::remove_all(folder);
    Engine::PlayerPrefs::Reset();
  }

  int Run(const std::vector<std::string>& args) {
    out.str({});
    err.str({});
    return DevTool::Run(args, out, err);
  }
  std::vector<fs::path> Exported() const {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder / "out"))
      if (item.path().extension() == ".csv") files.push_back(item.path());
    return files;
  }

  fs::path folder;
  std::string table;
  std::ostringstream out, err;
};

TEST_F(LocalizationToolTest, ExportingTheContentsTableAndImportingTheFileBackLeavesTheTableUnchanged) {
  std::string content(Content::LocalizationTableCsv());
  // A text that a naive writer would split: a comma, a quote and a line break.
  content += "\"tool_round_trip\",\"40\",\"Tap \"\"Go\"\", then\nwait\",\"\",\"Tippe \"\"Los\"\",\nwarte\",\"\",\"\",\"\",\"\","
             "\"\",\"\",\"Нажми \"\"Старт\"\",\nжди\",\"\",\"\",\"\"\n";
  ASSERT_TRUE(Engine::Files::WriteAllText(table, content));

  ASSERT_EQ(Run({"export", "--table", table, "--out", (folder / "out").string()}), 0) << out.str() << err.str();
  const auto files = Exported();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string().rfind("CSVLocalization_", 0), 0u);
  EXPECT_NE(out.str().find(files[0].string()), std::string::npos) << out.str();
  const std::string exported = *Engine::Files::ReadAllText(files[0].string());
  EXPECT_EQ(exported.rfind("code,max_length,en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh\n", 0), 0u);
  EXPECT_NE(exported.find("\"Tap \"\"Go\"\", then\nwait\""), std::string::npos);

  ASSERT_EQ(Run({"import", files[0].string(), "--table", table}), 0) << out.str() << err.str();
  EXPECT_EQ(*Engine::Files::ReadAllText(table), content);
}

TEST_F(LocalizationToolTest, AnImportThatReadsNoTextsLeavesTheTableAsItWas) {
  const std::string content = "code,max_length,en\nk,5,Hello\n";  // unquoted: a write would quote it
  ASSERT_TRUE(Engine::Files::WriteAllText(table, content));
  const std::string empty = (folder / "out" / "empty.csv").string();
  ASSERT_TRUE(Engine::Files::WriteAllText(empty, "code,max_length,en\n"));
  EXPECT_EQ(Run({"import", empty, "--table", table}), 1);
  EXPECT_EQ(Run({"import", (folder / "missing.csv").string(), "--table", table}), 1);
  EXPECT_NE(out.str().find("does not exist"), std::string::npos) << out.str();
  EXPECT_EQ(*Engine::Files::ReadAllText(table), content);
}

TEST_F(LocalizationToolTest, HelpListsTheCommandsAndTheCharactersAndFontsCommandsPrintTheirLogLines) {
  EXPECT_EQ(Run({"--help"}), 0);
  for (const char* command : {"export", "import", "chars", "fonts", "--help"}) EXPECT_NE(out.str().find(command), std::string::npos);
  EXPECT_EQ(Run({"translate"}), 2);
  EXPECT_NE(err.str().find("Unknown command translate"), std::string::npos);

  ASSERT_TRUE(Engine::Files::WriteAllText(table, "code,max_length,en,ru\nk,5,Hi,Ёж\n"));
  EXPECT_EQ(Run({"chars", "--table", table}), 0);
  EXPECT_NE(out.str().find("Cyrillic Characters:\nЁ (U+0401) Ж (U+0416) ж (U+0436) ё (U+0451) !"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Common Characters:\n"), std::string::npos);
  EXPECT_EQ(Run({"fonts"}), 0) << out.str();
}

}  // namespace
