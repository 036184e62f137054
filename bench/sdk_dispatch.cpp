// The cost of one analytics event through the SDK's dispatch: the record filled with the SDK's
// identity, serialised by the engine's record writer, and handed to the (simulated) native plugin;
// beside it the record and serialisation alone, and their peer, the same object built and dumped
// with nlohmann::json directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/PublisherPlugin.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaPlatformManager.h"

namespace {

using OrvantaSpace::OrvantaManager;
using OrvantaSpace::OrvantaPlatformManager;

const std::string kContext = R"({"amount":25,"total":1025,"place":"currency_income_loot"})";

struct Sdk {
  Sdk() {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetInt("orvanta_level", 12);
    Engine::PlayerPrefs::SetInt("orvanta_play_time", 3600);
    OrvantaManager::initialized = true;
    OrvantaManager::appVersion = "1.0.3";
    OrvantaManager::device = "Simulated Phone";
    OrvantaManager::deviceId = "4f1c2a9e7b3d4e65a8c0d2f1b3e5a7c9";
    OrvantaManager::deviceIDFA = "6d1f9a2e-3b7c-4e58-9a0d-2c4b8e7f1a35";
    OrvantaManager::deviceOS = "Android OS 14 / API-34 (headless)";
    OrvantaManager::installStore = "GooglePlay";
    OrvantaManager::firstGameInstallAppVersion = "1.0.0";
  }
  ~Sdk() {
    OrvantaManager::ResetForNewRun();
    Engine::PlayerPrefs::Reset();
  }
  Engine::World world;
};

void BM_DispatchOneEvent(benchmark::State& state) {
  Sdk sdk;
  int64_t sent = 0;
  for (auto _ : state) {
    OrvantaManager::SendEvent("soft_income", kContext);
    // The plugin keeps every event it received; start it afresh now and then, off the clock.
    if (++sent % 4096 == 0) {
      state.PauseTiming();
      Engine::Devices::PublisherPlugin::Reset();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchOneEvent);

void BM_RecordAndSerialisation(benchmark::State& state) {
  Sdk sdk;
  for (auto _ : state) {
    std::string json = OrvantaPlatformManager::BuildEventJson(12, 0, kContext, "", "", "", -1.0, true);
    benchmark::DoNotOptimize(json);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordAndSerialisation);

// The peer: the same members in the same order, written straight into an ordered nlohmann object.
void BM_PeerNlohmannObject(benchmark::State& state) {
  Sdk sdk;
  for (auto _ : state) {
    nlohmann::ordered_json j;
    j["level"] = 12;
    j["stage"] = 0;
    j["context"] = kContext;
    j["app_ver"] = OrvantaManager::appVersion;
    j["device"] = OrvantaManager::device;
    j["device_id"] = OrvantaManager::deviceId;
    j["device_idfa"] = OrvantaManager::deviceIDFA;
    j["device_os"] = OrvantaManager::deviceOS;
    for (const char* k : {"source", "campaign", "creative", "tracker", "external_device_id", "source_app_id",
                          "placement", "ad_network", "network_placement_id"})
      j[k] = "";
    j["init_app_ver"] = OrvantaManager::firstGameInstallAppVersion;
    j["init_ts"] = 0;
    j["bundle_id"] = "com.orvanta.businesstycoon";
    j["play_time"] = Engine::PlayerPrefs::GetInt("orvanta_play_time", 0);
    j["revenue"] = 0.0;
    j["install_store"] = OrvantaManager::installStore;
    j["batch_mode"] = true;
    std::string json = j.dump();
    benchmark::DoNotOptimize(json);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PeerNlohmannObject);

}  // namespace
