/*
 * Checks that preferences keep their values through reopening, damage, locks, full disks, killed
 * writers and power loss. The same basic exercise runs on the memory and the SQLite store, and the
 * PlayerPrefs facade is tested on top of them. Faults come from injected result codes, a second
 * SQLite connection, a substitute VFS or a forked writer that is killed. The file is then read
 * afresh, so what the session sees and what the disk holds are judged apart. The hooks, the data
 * folder and the facade's current store are process-wide, so tests that change them must put them
 * back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SyncedImageVfs.h"
#include "TempDir.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/dotnet/LogShim.h"

namespace {

// Holds both backends to one contract. It ends with "level" at 12, "volume" at 0.3f and "name"
// deleted, and the callers check for that state, so a change to the last steps must be carried
// over to them.
void ExerciseStore(Engine::PreferenceStore& s) {
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  s.SetString("name", "Bob");
  s.SetInt("level", 12);
  s.SetFloat("volume", 0.3f);
  EXPECT_TRUE(s.HasKey("name"));
  EXPECT_EQ(s.GetString("name"), "Bob");
  EXPECT_EQ(s.GetInt("level"), 12);
  // The comparison is exact, so a store that rounded the float on its way through would fail.
  EXPECT_EQ(s.GetFloat("volume"), 0.3f);
  // A key read as another type gives the default.
  EXPECT_EQ(s.GetInt("name", -1), -1);
  EXPECT_EQ(s.GetString("level", "x"), "x");
  s.SetInt("name", 5);  // the type follows the last write
  EXPECT_EQ(s.GetInt("name"), 5);
  s.DeleteKey("name");
  EXPECT_FALSE(s.HasKey("name"));
}

TEST(PreferenceStore, MemoryBackend) {
  Engine::MemoryPreferenceStore s;
  ExerciseStore(s);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("level"));
}

TEST(PreferenceStore, SqliteValuesSurviveReopening) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  {
    auto s = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_NE(s, nullptr);
    ExerciseStore(*s);
    s->SetString("currency_data", R"({"amount":18446744073709551615})");
    // The key holds quotes and SQL text, the value a NUL byte. Both come back whole only if they
    // travel as data with a length, not as part of a statement.
    s->SetString("quote'key\"; DROP TABLE prefs;--", std::string("v\0al", 4));
  }
  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->HasKey("name"));
  EXPECT_EQ(s->GetInt("level"), 12);
  EXPECT_EQ(s->GetFloat("volume"), 0.3f);
  EXPECT_EQ(s->GetString("currency_data"), R"({"amount":18446744073709551615})");
  EXPECT_EQ(s->GetString("quote'key\"; DROP TABLE prefs;--"), std::string("v\0al", 4));
  s->DeleteAll();
  // Closes this connection first, so the next line can find the emptied table only in the file.
  s.reset();
  EXPECT_TRUE(Engine::SqlitePreferenceStore::Open(path)->Entries().empty());
}

TEST(PreferenceStore, CorruptFileIsSetAsideAndPlayGoesOn) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  // A SQLite database begins with a fixed header text, so a file of 4096 equal letters cannot be
  // taken for one.
  ASSERT_TRUE(Engine::Files::WriteAllText(path, std::string(4096, 'x')));
  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Entries().empty());
  s->SetInt("k", 1);
  EXPECT_TRUE(Engine::Files::Exists(path + ".corrupt"));
  s.reset();
  // A second damaged file does not replace the first one kept aside.
  ASSERT_TRUE(Engine::Files::WriteAllText(path, std::string(4096, 'y')));
  // The returned store is a temporary and closes at the end of this statement, before the two
  // copies are read.
  ASSERT_NE(Engine::SqlitePreferenceStore::Open(path), nullptr);
  EXPECT_EQ(Engine::Files::ReadAllText(path + ".corrupt"), std::string(4096, 'x'));
  EXPECT_EQ(Engine::Files::ReadAllText(path + ".corrupt1"), std::string(4096, 'y'));
}

// Log lines of the store, and the fault and retry seams put back afterwards.
struct StoreOpenFixture : ::testing::Test {
  TempDir dir;
  std::string path = dir / "prefs.sqlite";
  std::vector<std::string> lines;
  void SetUp() override {
    Engine::Detail::SetLogShimListener(
        [this](Engine::Detail::ShimLevel, std::string_view text) { lines.emplace_back(text); });
    auto s = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_NE(s, nullptr);
    s->SetInt("starts", 41);
    s->SetString("currency", "{\"amount\":5}");
  }
  void TearDown() override {
    Engine::SqlitePreferenceStore::SetOpenFaultForTests(nullptr);
    Engine::SqlitePreferenceStore::SetOpenAttemptsForTests(3);
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    Engine::Detail::SetLogShimListener(nullptr);
    // Drops the store the facade holds; the next use opens one for the folder set by then.
    Engine::PlayerPrefs::Reset();
    Engine::Files::SetPersistentDataPath("");
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  void ExpectFileUntouchedAndReadableAgain() {
    EXPECT_FALSE(Engine::Files::Exists(path + ".corrupt"));
    // The injected fault must go first, or this open would fail like the one under test.
    Engine::SqlitePreferenceStore::SetOpenFaultForTests(nullptr);
    auto again = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_NE(again, nullptr);
    // The value 41 also shows that nothing a session kept in memory, such as 99 or 1, reached the
    // file.
    EXPECT_EQ(again->GetInt("starts"), 41);
    EXPECT_EQ(again->GetString("currency"), "{\"amount\":5}");
  }
};

// Ordinary reasons a store cannot be written: the session plays on what the file holds (when it
// can be read), nothing is moved or written, and the next open finds everything.
TEST_F(StoreOpenFixture, AStoreThatCannotBeWrittenIsNeverThrownAway) {
  struct Case {
    const char* name;
    // SQLite result codes to inject, one for opening to write and one for opening read-only;
    // SQLITE_OK lets that open go ahead.
    int writeFault, readFault;
    bool valuesReadable;
  };
  const Case cases[] = {
      {"read-only folder", SQLITE_READONLY, SQLITE_OK, true},
      {"full disk", SQLITE_FULL, SQLITE_OK, true},
      {"I/O error", SQLITE_IOERR, SQLITE_OK, true},
      {"unreadable file", SQLITE_CANTOPEN, SQLITE_CANTOPEN, false},
      {"no permission", SQLITE_PERM, SQLITE_PERM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    // The hook holds a reference to this pass's case, so it must not outlive the pass; the check
    // at the end of the loop body removes it.
    Engine::SqlitePreferenceStore::SetOpenFaultForTests(
        [&c](bool readOnly) { return readOnly ? c.readFault : c.writeFault; });
    // Open answers null even where the values can be read. Falling back to a read-only look is
    // left to the facade, tested next.
    EXPECT_EQ(Engine::SqlitePreferenceStore::Open(path), nullptr);
    EXPECT_TRUE(Logged("the file is left as it is"));

    Engine::Files::SetPersistentDataPath(dir.path.string());
    // Forces the facade to open again while the fault is still active. In the "full disk" case it
    // then reads 41 from the file; in the "no permission" case it gives the default, -1.
    Engine::PlayerPrefs::Reset();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("starts", -1), c.valuesReadable ? 41 : -1);
    EXPECT_TRUE(Logged("will not be saved"));
    Engine::PlayerPrefs::SetInt("starts", 99);  // stays in memory
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("starts"), 99);
    Engine::PlayerPrefs::Reset();
    ExpectFileUntouchedAndReadableAgain();
  }
}

TEST_F(StoreOpenFixture, AStoreLockedForAMomentIsWaitedFor) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // In exclusive locking mode SQLite keeps the file lock until the connection closes, and the
  // uncommitted 42 would show if the store read past the lock.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                "UPDATE prefs SET value = 42 WHERE key = 'starts';", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The rollback discards 42, but it is the close that lets the waiting store in, after 2.5
  // seconds.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  });
  auto s = Engine::SqlitePreferenceStore::Open(path);
  // Join before the first ASSERT: a failed ASSERT returns from the test, and destroying a thread
  // that is still joinable ends the process.
  release.join();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetInt("starts"), 41);
  // Shows that the open really met the lock, so the test cannot pass by opening too late.
  EXPECT_TRUE(Logged("busy"));
  EXPECT_FALSE(Engine::Files::Exists(path + ".corrupt"));
}

TEST_F(StoreOpenFixture, AStoreLockedThroughoutRunsTheSessionInMemory) {
  // This thread holds the lock itself and releases it only further down, so waiting longer could
  // not help; one attempt keeps the test short.
  Engine::SqlitePreferenceStore::SetOpenAttemptsForTests(1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                "UPDATE prefs SET value = 42 WHERE key = 'starts';", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(Engine::SqlitePreferenceStore::Open(path), nullptr);
  Engine::Files::SetPersistentDataPath(dir.path.string());
  Engine::PlayerPrefs::Reset();
  Engine::PlayerPrefs::SetInt("starts", 1);
  EXPECT_TRUE(Logged("will not be saved"));
  // Ends the in-memory session while the lock is still held, so its value 1 has no chance to reach
  // the file.
  Engine::PlayerPrefs::Reset();
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ExpectFileUntouchedAndReadableAgain();
}

TEST_F(StoreOpenFixture, OutOfRangeAndMistypedRowsAreReadSafelyAndLogged) {
  // The rows are written through SQLite directly, because SetInt takes an int and could not
  // produce them.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 9223372036854775807 WHERE key = 'starts';"
                             "INSERT INTO prefs VALUES('low', 1, -9223372036854775808);"
                             "INSERT INTO prefs VALUES('word', 1, 'abc');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  // Values beyond 32 bits are clamped to the nearer limit, not cut to their low bits:
  // 9223372036854775807 reads as 2147483647.
  EXPECT_EQ(s->GetInt("starts"), INT32_MAX);
  EXPECT_EQ(s->GetInt("low"), INT32_MIN);
  // A row whose value does not fit its type counts as absent, so reads give the caller's default.
  EXPECT_FALSE(s->HasKey("word"));
  EXPECT_TRUE(Logged("\"starts\" is out of the integer range"));
  EXPECT_TRUE(Logged("\"word\" is not an integer"));
}

// Runs `write(store, i)` for i = 0, 1, ... in a child process that reports each i done, kills it
// at a random moment after `reports` reports, and answers the last i reported (-1 when none was).
int KillWriterAfter(int reports, const std::string& path,
                    const std::function<void(Engine::PreferenceStore&, int)>& write) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::close(pipefd[0]);
    // The child opens its own store after the fork, since a SQLite connection must not be carried
    // across one.
    auto s = Engine::SqlitePreferenceStore::Open(path);
    if (!s) ::_exit(2);
    for (int i = 0; i < 100000; ++i) {
      write(*s, i);
      // The report goes out only after the write has returned, so a number read by the parent
      // stands for a finished write.
      if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(pipefd[1]);
  int last = -1;
  for (int n = 0; n < reports; ++n) {
    int i;
    // Blocks until a report comes. If the child exits early, the read returns 0 and the loop ends,
    // which works only because the parent has closed its own copy of the write end.
    if (::read(pipefd[0], &i, sizeof i) != sizeof i) break;
    last = i;
  }
  // Anywhere within the next few writes, not always at the start of one.
  ::usleep(static_cast<useconds_t>(std::rand() % 2000));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipefd[0]);
  // A lower bound: the child may finish further writes between the last report read here and the
  // kill.
  return last;
}

// A writer process is killed at an arbitrary point; every write it reported finished must be there,
// and the store must open cleanly.
TEST(PreferenceStore, SqliteSurvivesAKilledWriter) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  const std::string payload(1024, 'p');
  const int last = KillWriterAfter(60, path, [&](Engine::PreferenceStore& s, int i) {
    // The text goes first and the counter second, so a counter of i on disk implies that the texts
    // 0 to i are there too.
    s.SetString("key_" + std::to_string(i), payload + std::to_string(i));
    s.SetInt("count", i);
  });
  ASSERT_GE(last, 0);

  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  const int count = s->GetInt("count", -1);
  // If the last report read was 59 and the child got three writes further, the count is 62 and the
  // loop below checks keys 0 to 62.
  EXPECT_GE(count, last);
  for (int i = 0; i <= count; ++i) {
    ASSERT_EQ(s->GetString("key_" + std::to_string(i)), payload + std::to_string(i)) << i;
  }
}

// A power loss leaves each file as of its last sync. A write is committed but not synced, so the
// power may take it; after Save() it is on the disk.
TEST(PreferenceStore, SaveMakesTheWritesSoFarSurviveAPowerLoss) {
  TempDir dir;
  // Must exist before the store opens, since SQLite picks the VFS of a connection at that moment.
  SyncedImageVfs disk;
  auto s = Engine::SqlitePreferenceStore::Open(dir / "live/prefs.sqlite");
  ASSERT_NE(s, nullptr);
  s->SetString("currency_data", R"({"amount":500})");
  s->SetInt("PlayerLevel", 4);
  disk.WriteImage(dir / "cut_before_save");
  s->Save();
  disk.WriteImage(dir / "cut_after_save");
  s->SetInt("PlayerLevel", 5);  // not saved: a power loss may take it
  disk.WriteImage(dir / "cut_after_a_later_write");
  s.reset();

  auto before = Engine::SqlitePreferenceStore::Open(dir / "cut_before_save/prefs.sqlite");
  ASSERT_NE(before, nullptr);
  // Proves that the simulated power cut really loses unsynced data. Without it, the checks below
  // would pass even if Save did nothing.
  EXPECT_FALSE(before->HasKey("currency_data")) << "the image shows unsynced writes lost";
  for (const char* cut : {"cut_after_save", "cut_after_a_later_write"}) {
    auto image = Engine::SqlitePreferenceStore::Open(dir / (std::string(cut) + "/prefs.sqlite"));
    ASSERT_NE(image, nullptr) << cut;
    EXPECT_EQ(image->GetString("currency_data"), R"({"amount":500})") << cut;
    // The later 5 was never synced, so even the last image still holds 4.
    EXPECT_EQ(image->GetInt("PlayerLevel"), 4) << cut;
  }
}

// A full disk refuses every write: the log holds the first failure, then one count a minute while
// it lasts, and one line when writes succeed again.
TEST(PreferenceStore, FailedWritesAreLoggedOnceThenCountedEveryMinute) {
  TempDir dir;
  SyncedImageVfs disk;
  std::vector<std::string> lines;
  Engine::Detail::SetLogShimListener(
      [&](Engine::Detail::ShimLevel, std::string_view text) { lines.emplace_back(text); });
  // A hand-driven clock lets 150 seconds pass at once; the hook refers to this local, so it is
  // removed before the test returns.
  double now = 0.0;
  Engine::SqlitePreferenceStore::SetClockForTests([&] { return now; });
  auto s = Engine::SqlitePreferenceStore::Open(dir / "prefs.sqlite");
  ASSERT_NE(s, nullptr);
  s->SetInt("user_time_tracker", -1);
  disk.failWrites = true;
  for (int second = 0; second < 150; ++second) {
    now = second;
    s->SetInt("user_time_tracker", second);
    s->Save();
  }
  disk.failWrites = false;
  s->SetInt("user_time_tracker", 150);
  s->SetInt("user_time_tracker", 151);
  Engine::SqlitePreferenceStore::SetClockForTests(nullptr);
  Engine::Detail::SetLogShimListener(nullptr);

  // The failure at second 0 gives the first line. Seconds 1 to 60 give "60 more" (61 in all),
  // seconds 61 to 120 the next (121). The 29 failures after that get no line of their own but
  // count in the closing 150. The write of 151 and the calls to Save add nothing.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("write failed for key \"user_time_tracker\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("60 more changes failed in the last minute (61 since the first"), std::string::npos)
      << lines[1];
  EXPECT_NE(lines[2].find("60 more changes failed in the last minute (121 since the first"), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[3].find("succeed again, after 150 failed"), std::string::npos) << lines[3];
  s.reset();
  EXPECT_EQ(Engine::SqlitePreferenceStore::Open(dir / "prefs.sqlite")->GetInt("user_time_tracker"), 151);
}

// Writes made together are kept together: a writer killed at any moment leaves each batch whole
// or absent, never a part of one.
TEST(PreferenceStore, ABatchReachesTheFileWholeOrNotAtAllWhenTheWriterIsKilled) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  const std::string payload(2048, 'p');
  const int last = KillWriterAfter(40, path, [&](Engine::PreferenceStore& s, int i) {
    Engine::PreferenceStore::Batch batch(s);
    // The two counters stand on either side of a larger text, so a batch cut in the middle would
    // leave them different.
    s.SetInt("granted", i + 1);
    s.SetString("items_" + std::to_string(i % 7), payload);
    s.SetInt("recorded", i + 1);
    // Exiting without a report keeps a failed commit from being counted as done.
    if (!batch.Commit()) ::_exit(4);
  });
  ASSERT_GE(last, 0);

  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  // The batch stores i + 1, so if the last report was 39 the file must hold at least 40.
  EXPECT_GT(s->GetInt("granted"), last);
  EXPECT_EQ(s->GetInt("granted"), s->GetInt("recorded")) << last;
}

TEST(PreferenceStore, ABatchIsReadAtOnceAndCommittedWithTheOutermostBatch) {
  TempDir dir;
  auto s = Engine::SqlitePreferenceStore::Open(dir / "prefs.sqlite");
  ASSERT_NE(s, nullptr);
  s->SetString("gone", "x");
  {
    Engine::PreferenceStore::Batch outer(*s);
    s->SetInt("money", 5000);
    {
      Engine::PreferenceStore::Batch inner(*s);
      s->SetInt("gems", 100);
      s->DeleteKey("gone");
      // An inner commit answers true although nothing is in the file yet; the outer one decides
      // that.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(s->InBatch());
    EXPECT_EQ(s->GetInt("gems"), 100) << "the view changes at once";
    // ReadSaved looks at the file and not at this store's pending view, so the missing key gives
    // -1.
    EXPECT_EQ(Engine::SqlitePreferenceStore::ReadSaved(s->path())->GetInt("gems", -1), -1)
        << "the file changes only with the outermost commit";
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_FALSE(s->InBatch());
  const auto saved = Engine::SqlitePreferenceStore::ReadSaved(s->path());
  EXPECT_EQ(saved->GetInt("money"), 5000);
  EXPECT_EQ(saved->GetInt("gems"), 100);
  // Deletions belong to the batch as well and reach the file with it.
  EXPECT_FALSE(saved->HasKey("gone"));

  // The in-memory store keeps a batch as it keeps every write.
  Engine::MemoryPreferenceStore memory;
  Engine::PreferenceStore::Batch batch(memory);
  memory.SetInt("gems", 80);
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(memory.GetInt("gems"), 80);
}

// A full disk: the batch is refused as a whole, the session keeps its values, and the next write
// that can be kept carries the refused ones with it, in one commit.
TEST_F(StoreOpenFixture, ABatchTheDiskCannotTakeIsKeptNowhereAndGoesWithTheNextWrite) {
  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  s->SetInt("gems", 0);
  sqlite3* probe = nullptr;
  // A second connection reads the current size in pages. Using that as the limit stops the file
  // from growing, which acts as a full disk.
  ASSERT_EQ(sqlite3_open(s->path().c_str(), &probe), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(probe, "PRAGMA page_count;", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  const int pages = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(probe);
  s->LimitPagesForTests(pages);

  Engine::PreferenceStore::Batch batch(*s);
  s->SetInt("gems", 100);
  // The change to "gems" might fit into existing pages by itself; 64 KiB cannot, so the commit
  // fails and must take the small changes down with it.
  s->SetString("owned", std::string(64 * 1024, 'o'));
  s->SetString("transactions", "sim-1");
  EXPECT_FALSE(batch.Commit());
  EXPECT_TRUE(Logged("none of them is kept"));
  // The session goes on with 100 while the file still says 0.
  EXPECT_EQ(s->GetInt("gems"), 100);
  auto saved = Engine::SqlitePreferenceStore::ReadSaved(s->path());
  EXPECT_EQ(saved->GetInt("gems"), 0);
  EXPECT_FALSE(saved->HasKey("transactions"));

  s->LimitPagesForTests(1 << 20);
  // An unrelated write is enough to bring the refused values along; the caller does not set them
  // again.
  s->SetInt("clock", 7);
  saved = Engine::SqlitePreferenceStore::ReadSaved(s->path());
  EXPECT_EQ(saved->GetInt("clock"), 7);
  EXPECT_EQ(saved->GetInt("gems"), 100);
  EXPECT_EQ(saved->GetString("transactions"), "sim-1");
}

TEST(PlayerPrefs, FacadeUsesTheCurrentStore) {
  auto mem = Engine::PlayerPrefs::UseMemoryStore();
  Engine::PlayerPrefs::SetString("k", "v");
  // The returned store is the one the facade writes to, not a copy.
  EXPECT_EQ(mem->GetString("k"), "v");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("k"), "v");
  Engine::PlayerPrefs::Reset();
}

TEST(PlayerPrefs, DefaultStoreLivesInThePersistentDataFolder) {
  TempDir dir;
  Engine::Files::SetPersistentDataPath(dir / "data");
  // The reset comes after the folder is set, so the first use opens the store there.
  Engine::PlayerPrefs::Reset();
  Engine::PlayerPrefs::SetInt("level", 3);
  Engine::PlayerPrefs::Save();
  EXPECT_TRUE(Engine::Files::Exists(dir / "data/prefs.sqlite"));
  // Drops the open store, so the 3 read next comes from the file.
  Engine::PlayerPrefs::Reset();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("level"), 3);
  // Closes the file before the temporary directory goes away at the end of the test.
  Engine::PlayerPrefs::Reset();
  Engine::Files::SetPersistentDataPath("");
}

}  // namespace
