// Reading the configuration the application ships with: the bare JSON parse (the peer: what any
// reader must pay), the SDK's records read from it, and applying it as the SDK does at start-up
// (asset, records, sections, texts).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/LoopbackPublisher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace {

using namespace OrvantaSpace;

void BM_JsonParseOnly(benchmark::State& state) {
  const std::string& text = Content::EmbeddedRemoteConfig();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseOnly);

void BM_ReadShippedConfig(benchmark::State& state) {
  const std::string& text = Content::EmbeddedRemoteConfig();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRemoteConfigText<OrvantaRemoteJSONConfig>(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadShippedConfig);

// The served configuration adds a version and a country tier.
void BM_ReadServedConfig(benchmark::State& state) {
  const std::string text = Content::LoopbackPublisher::SecondAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRemoteConfigText<OrvantaRemoteJSONConfig>(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadServedConfig);

void BM_ApplyEmbeddedConfig(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  // No cache file: the copy shipped in the application is read each time.
  Engine::Files::SetPersistentDataPath("/nonexistent/sdk_config_bench");
  Content::RegisterRemoteConfigFallback();
  for (auto _ : state) {
    OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, Engine::Application::version());
    benchmark::DoNotOptimize(OrvantaManager::remoteConfig.CameraData);
  }
}
BENCHMARK(BM_ApplyEmbeddedConfig);

}  // namespace
