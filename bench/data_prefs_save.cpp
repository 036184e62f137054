// Saves per second of a 1 KB record JSON through the SQLite preference store (each save committed
// to storage before it returns), against the in-memory store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"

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

}  // namespace
