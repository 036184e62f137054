// Saves per second of a 1 KB record JSON through the SQLite preference store (each save committed
// before it returns), against the in-memory store; and of the game's save path (SaveLoadSystem: a
// record written as JSON under its key, committed before the call returns) against its peer, the
// usual way to keep a save file whole: rewrite the 50-key file to a temporary, fsync it and rename
// it over the old one; and of the game's save moment (a save followed by ForceSave, the sync that
// makes everything written so far survive a power loss) against the same peer. They write under
// the working folder, on the same disk, one changed key per save.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {

struct SaveRecord {
  std::vector<std::string> purchased;
  uint64_t amount = 18446744073709551615u;
  int level = 12;
  float volume = 0.8f;
  ENGINE_JSON_FIELDS(SaveRecord, purchased, amount, level, volume)
};

SaveRecord OneKilobyteRecord() {
  SaveRecord record;
  while (Engine::RecordJson::ToJson(record).size() < 1024) {
    record.purchased.push_back("business_" + std::to_string(record.purchased.size()));
  }
  return record;
}

void BM_SqliteSave1KbRecord(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("bt_bench_prefs_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto store = Engine::SqlitePreferenceStore::Open((dir / "prefs.sqlite").string());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  SaveRecord record = OneKilobyteRecord();
  int i = 0;
  for (auto _ : state) {
    record.level = i++;
    store->SetString("currency_data", Engine::RecordJson::ToJson(record));
  }
  state.counters["saves_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  store.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SqliteSave1KbRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MemorySave1KbRecord(benchmark::State& state) {
  Engine::MemoryPreferenceStore store;
  SaveRecord record = OneKilobyteRecord();
  for (auto _ : state) store.SetString("currency_data", Engine::RecordJson::ToJson(record));
  state.counters["saves_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemorySave1KbRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

constexpr int kKeys = 50;

SaveRecord TypicalRecord() {
  SaveRecord record;
  for (int i = 0; i < 8; ++i) record.purchased.push_back("business_" + std::to_string(i));
  return record;
}

// A folder beside the benchmark program (the build tree), so both sides write to the same disk.
std::filesystem::path BenchFolder(const char* name) {
  auto dir = std::filesystem::current_path() / (std::string(name) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// The game's save path over 50 keys; with `sync`, each save is a save moment (ForceSave after it).
void GameSaves(benchmark::State& state, const char* folder, bool sync) {
  const auto dir = BenchFolder(folder);
  auto store = std::shared_ptr<Engine::PreferenceStore>(Engine::SqlitePreferenceStore::Open((dir / "prefs.sqlite").string()));
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  Engine::PlayerPrefs::SetCurrent(store);
  SaveRecord record = TypicalRecord();
  for (int k = 0; k < kKeys; ++k) Core::Infrastructure::Saves::SaveLoadSystem::Save("key_" + std::to_string(k), record);
  int i = 0;
  for (auto _ : state) {
    record.level = i;
    Core::Infrastructure::Saves::SaveLoadSystem::Save("key_" + std::to_string(i % kKeys), record);
    if (sync) Core::Infrastructure::Saves::SaveLoadSystem::ForceSave();
    ++i;
  }
  state.counters["saves_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Engine::PlayerPrefs::Reset();
  store.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void BM_GameSavePath(benchmark::State& state) { GameSaves(state, "bt_bench_saves_game", false); }
BENCHMARK(BM_GameSavePath)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GameSaveWithSync(benchmark::State& state) { GameSaves(state, "bt_bench_saves_sync", true); }
BENCHMARK(BM_GameSaveWithSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RewriteFileFsyncRename(benchmark::State& state) {
  const auto dir = BenchFolder("bt_bench_saves_file");
  const std::string path = (dir / "save.json").string();
  const std::string temp = path + ".tmp";
  std::vector<std::string> values(kKeys, Engine::RecordJson::ToJson(TypicalRecord()));
  SaveRecord record = TypicalRecord();
  int i = 0;
  for (auto _ : state) {
    record.level = i;
    values[static_cast<size_t>(i % kKeys)] = Engine::RecordJson::ToJson(record);
    ++i;
    std::string text = "{";
    for (int k = 0; k < kKeys; ++k) {
      if (k) text += ',';
      text += "\"key_" + std::to_string(k) + "\":" + values[static_cast<size_t>(k)];
    }
    text += '}';
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
      if (fd >= 0) ::close(fd);
      state.SkipWithError("cannot write the file");
      break;
    }
    ::close(fd);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
      state.SkipWithError("cannot rename the file");
      break;
    }
  }
  state.counters["saves_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RewriteFileFsyncRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
