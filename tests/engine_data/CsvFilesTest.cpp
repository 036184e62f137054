/*
 * Pins down how delimited text is cut into rows of cells, and how files are checked, written,
 * replaced and cleared away. The table tests compare whole rows, so a stray carriage return or a
 * lost empty cell shows up. The file tests mostly write into a temporary directory and then ask
 * the disk what is there. The persistent data folder is a process-wide setting, so the test that
 * changes it also puts the default back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/data/Csv.h"
#include "engine/data/Files.h"
#include "engine/dotnet/Numeric.h"

namespace {

using Engine::Csv::Row;

TEST(Csv, CommaTableWithHeaderAndCarriageReturns) {
  Engine::Csv::Options o;
  o.dropHeader = true;
  const auto rows = Engine::Csv::Parse("Key,Location,Limit\r\nA,Town,100\r\nB,City, 25 \r\n", o);
  ASSERT_EQ(rows.size(), 3u);  // the final line feed leaves an empty line
  // Lines are cut at the line feed alone, so the carriage return before it stays in the last cell.
  EXPECT_EQ(rows[0], (Row{"A", "Town", "100\r"}));
  EXPECT_EQ(rows[2], (Row{""}));
  uint64_t limit = 0;
  EXPECT_TRUE(Engine::Numeric::TryParseUInt64(rows[0][2], limit));  // white space allowed here
  EXPECT_EQ(limit, 100u);
  EXPECT_TRUE(Engine::Numeric::TryParseUInt64(rows[1][2], limit));
  EXPECT_EQ(limit, 25u);
  // With false as the third argument the same "100\r" is refused, so a strict caller must strip
  // the cell first.
  EXPECT_FALSE(Engine::Numeric::TryParseUInt64(rows[0][2], limit, false));
}

TEST(Csv, SemicolonTableWithoutQuoting) {
  Engine::Csv::Options o;
  o.separator = ";";
  const auto rows = Engine::Csv::Parse("day;time;interval;en_title;en_body\r\nmonday;12:00;;\"Hi\";Body;x\r", o);
  ASSERT_EQ(rows.size(), 2u);
  // Six cells stand under a header of five: rows are neither padded nor cut to the header's width.
  // Quotes are ordinary characters here.
  EXPECT_EQ(rows[1], (Row{"monday", "12:00", "", "\"Hi\"", "Body", "x\r"}));
  o.skipEmptyLines = true;
  // Without the option this text gives three lines, "a;b" and two empty ones.
  EXPECT_EQ(Engine::Csv::Parse("a;b\n\n", o).size(), 1u);
}

TEST(Csv, QuotesStrippedFromCellEndsWithAConfigurableSeparator) {
  Engine::Csv::Options o;
  // The separator is the three characters quote, comma, quote, so the plain comma before "ok" does
  // not split its cell. Only the first cell's opening quote and the last cell's closing quote are
  // left over, and stripQuotes removes them.
  o.separator = "\",\"";
  o.stripQuotes = true;
  o.dropHeader = true;
  const auto rows = Engine::Csv::Parse("\"code\",\"max_length\",\"en\"\n\"key_1\",\"12\",\"Say \"\"hi\"\", ok\"", o);
  ASSERT_EQ(rows.size(), 1u);
  // Doubled quotes stay doubled in this mode; ParseQuoted below is the one that folds them into
  // one.
  EXPECT_EQ(rows[0], (Row{"key_1", "12", "Say \"\"hi\"\", ok"}));
  EXPECT_EQ(Engine::Csv::SplitCells("a,,b,", ","), (Row{"a", "", "b", ""}));
}

TEST(Csv, QuotedCellsKeepSeparatorsLineBreaksAndDoubledQuotes) {
  const auto rows = Engine::Csv::ParseQuoted(
      "\"code\",\"en\",\"fr\"\r\n"
      "\"hi\",\"Say \"\"hi\"\", friend\",\"Deux\nlignes\"\r\n"
      "\n"
      "plain,,\"\"\n");
  // The blank line and the final line feed add no row, unlike in Parse, and the line break inside
  // quotes does not end one.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (Row{"code", "en", "fr"}));
  EXPECT_EQ(rows[1], (Row{"hi", "Say \"hi\", friend", "Deux\nlignes"}));
  EXPECT_EQ(rows[2], (Row{"plain", "", ""}));
}

TEST(Files, PathGuardRejectsEscapes) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"media/video.mp4", true}, {"a..b/c", true},  {"..", false},        {"../x", false},
      {"a/../../x", false},      {"a\\..\\x", false}, {"/etc/passwd", false}, {"\\share", false},
      {"C:/x", false},           {"", false},       {"./a", true},
  };
  // Two dots are refused only as a whole path component: "a..b/c" passes, "a/../../x" does not. A
  // backslash counts as a separator too.
  for (const auto& c : cases) EXPECT_EQ(Engine::Files::IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_EQ(Engine::Files::ResolveInside("/cache/promo", "a/b.png").value_or(""), "/cache/promo/a/b.png");
  EXPECT_FALSE(Engine::Files::ResolveInside("/cache/promo", "../b.png").has_value());
  // The explicit length keeps the NUL byte in the string; without it the path would be just "a".
  EXPECT_FALSE(Engine::Files::IsSafeRelativePath(std::string("a\0b", 3)));
}

TEST(Files, AtomicWriteReplacesAndCreatesFolders) {
  TempDir dir;
  const std::string path = dir / "sub/deeper/DiscordSaveData.json";
  EXPECT_FALSE(Engine::Files::Exists(path));
  EXPECT_FALSE(Engine::Files::ReadAllText(path).has_value());
  ASSERT_TRUE(Engine::Files::WriteAllText(path, "first"));
  ASSERT_TRUE(Engine::Files::WriteAllText(path, std::string("sec\0ond", 7)));
  EXPECT_EQ(Engine::Files::ReadAllText(path).value_or(""), std::string("sec\0ond", 7));
  // No temporary file stays behind.
  size_t count = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "sub/deeper")) ++count;
  EXPECT_EQ(count, 1u);
  EXPECT_TRUE(Engine::Files::Delete(path));
  EXPECT_EQ(Engine::Files::GetFileName("a/b/video.mp4", true), "video");
  EXPECT_EQ(Engine::Files::GetFileName("video.mp4"), "video.mp4");
}

// Temporary files of a writer killed mid-write go on the next start; others stay.
TEST(Files, StaleTemporaryFilesOfDeadWritersAreRemoved) {
  TempDir dir;
  // A child that has exited and been reaped leaves a process id with no process behind it. The
  // wait matters, because an unreaped child still counts as existing.
  const pid_t dead = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string mine = std::to_string(::getpid());
  const std::vector<std::string> stale = {"runner_clock.txt.tmp" + std::to_string(dead) + "_0",
                                          "catalog.json.tmp" + std::to_string(dead) + "_17"};
  // The first name carries this live process's id. The others miss the pattern: no number, a
  // letter in the number, no digits before the underscore, or nothing before ".tmp".
  const std::vector<std::string> kept = {"a.txt.tmp" + mine + "_1", "notes.tmp", "a.tmp12x_3", "b.tmp_1", ".tmp5_1",
                                         "prefs.sqlite"};
  for (const auto& name : stale) ASSERT_TRUE(Engine::Files::WriteAllText(dir / name, "x"));
  for (const auto& name : kept) ASSERT_TRUE(Engine::Files::WriteAllText(dir / name, "x"));
  EXPECT_EQ(Engine::Files::RemoveStaleTempFiles(dir.path.string()), 2);
  for (const auto& name : stale) EXPECT_FALSE(Engine::Files::Exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(Engine::Files::Exists(dir / name)) << name;
  // A missing folder counts as nothing to remove, not as an error.
  EXPECT_EQ(Engine::Files::RemoveStaleTempFiles(dir / "missing"), 0);
}

TEST(Files, FoldersFollowTheSetting) {
  Engine::Files::SetPersistentDataPath("/tmp/bt_custom");
  EXPECT_EQ(Engine::Files::PersistentDataPath(), "/tmp/bt_custom");
  // An empty path brings back the default folder.
  Engine::Files::SetPersistentDataPath("");
  EXPECT_NE(Engine::Files::PersistentDataPath(), "/tmp/bt_custom");
  EXPECT_NE(Engine::Files::PersistentDataPath().find("BusinessTycoon"), std::string::npos);
  Engine::Clipboard::SetText("{\n}");
  EXPECT_EQ(Engine::Clipboard::GetText(), "{\n}");
}

}  // namespace
