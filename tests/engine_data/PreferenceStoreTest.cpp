#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"

namespace {

void ExerciseStore(Engine::PreferenceStore& s) {
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  s.SetString("name", "Bob");
  s.SetInt("level", 12);
  s.SetFloat("volume", 0.3f);
  EXPECT_TRUE(s.HasKey("name"));
  EXPECT_EQ(s.GetString("name"), "Bob");
  EXPECT_EQ(s.GetInt("level"), 12);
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
  s.reset();
  EXPECT_TRUE(Engine::SqlitePreferenceStore::Open(path)->Entries().empty());
}

TEST(PreferenceStore, CorruptFileIsSetAsideAndPlayGoesOn) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  ASSERT_TRUE(Engine::Files::WriteAllText(path, std::string(4096, 'x')));
  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Entries().empty());
  s->SetInt("k", 1);
  EXPECT_TRUE(Engine::Files::Exists(path + ".corrupt"));
}

// A writer process is killed at an arbitrary point; every write it reported finished must be there,
// and the store must open cleanly.
TEST(PreferenceStore, SqliteSurvivesAKilledWriter) {
  TempDir dir;
  const std::string path = dir / "prefs.sqlite";
  int pipefd[2];
  ASSERT_EQ(::pipe(pipefd), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipefd[0]);
    auto s = Engine::SqlitePreferenceStore::Open(path);
    if (!s) ::_exit(2);
    const std::string payload(1024, 'p');
    for (int i = 0; i < 100000; ++i) {
      s->SetString("key_" + std::to_string(i), payload + std::to_string(i));
      s->SetInt("count", i);
      if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(pipefd[1]);
  int last = -1;
  for (int n = 0; n < 60; ++n) {
    int i;
    if (::read(pipefd[0], &i, sizeof i) != sizeof i) break;
    last = i;
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipefd[0]);
  ASSERT_GE(last, 0);

  auto s = Engine::SqlitePreferenceStore::Open(path);
  ASSERT_NE(s, nullptr);
  const int count = s->GetInt("count", -1);
  EXPECT_GE(count, last);
  const std::string payload(1024, 'p');
  for (int i = 0; i <= count; ++i) {
    ASSERT_EQ(s->GetString("key_" + std::to_string(i)), payload + std::to_string(i)) << i;
  }
}

TEST(PlayerPrefs, FacadeUsesTheCurrentStore) {
  auto mem = Engine::PlayerPrefs::UseMemoryStore();
  Engine::PlayerPrefs::SetString("k", "v");
  EXPECT_EQ(mem->GetString("k"), "v");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("k"), "v");
  Engine::PlayerPrefs::Reset();
}

TEST(PlayerPrefs, DefaultStoreLivesInThePersistentDataFolder) {
  TempDir dir;
  Engine::Files::SetPersistentDataPath(dir / "data");
  Engine::PlayerPrefs::Reset();
  Engine::PlayerPrefs::SetInt("level", 3);
  Engine::PlayerPrefs::Save();
  EXPECT_TRUE(Engine::Files::Exists(dir / "data/prefs.sqlite"));
  Engine::PlayerPrefs::Reset();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("level"), 3);
  Engine::PlayerPrefs::Reset();
  Engine::Files::SetPersistentDataPath("");
}

}  // namespace
