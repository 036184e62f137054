// The remote configuration records (both answers of the configuration service, every section),
// and the JSON and CSV texts the game's sections carry.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/data/Csv.h"
#include "engine/data/Json.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "sdk/RemoteGameConfig.h"

namespace {
struct Section {
  int after_first_start = 0;
  float cameraMoveSpeed = 10.0f;
  std::vector<std::string> names;
  ENGINE_JSON_FIELDS(Section, after_first_start, cameraMoveSpeed, names)
};

// The SDK's own records: read, campaign members read as timing entries, written and read back.
void SdkRecords(std::string_view text) {
  using namespace OrvantaSpace;
  // Unreadable values are mended in place: the text keeps its length.
  std::vector<Engine::Json::MendedValue> mended;
  Fuzz::Check(Engine::Json::MendUnreadableValues(text, mended).size() == text.size());
  ReadRemoteConfigText<RemoteConfigResponse>(text);
  auto config = ReadRemoteConfigText<OrvantaRemoteJSONConfig>(text);
  if (!config) return;
  if (config->ad_config && config->ad_config->additional_time_settings &&
      config->ad_config->additional_time_settings->campaigns) {
    for (const Campaign& campaign : *config->ad_config->additional_time_settings->campaigns) {
      for (auto m = campaign.TimeData.members.begin(); m != campaign.TimeData.members.end(); ++m) {
        std::vector<TimeData> entries;
        Engine::Json::FromValue(m.value(), entries, {Engine::Json::Dialect::Sdk});
      }
    }
  }
  const std::string written = Engine::SdkJson::Serialize(*config);
  Fuzz::Check(ReadRemoteConfigText<OrvantaRemoteJSONConfig>(written).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  SdkRecords(Fuzz::Text(data, size));
  RemoteGameConfig config;
  if (!Engine::RecordJson::FromJsonOverwrite(Fuzz::Text(data, size), config)) return 0;
  for (const auto* text : {&config.AdsData, &config.CameraData, &config.DemandData, &config.ManagersData}) {
    if (!*text) continue;
    Section s;
    Engine::RecordJson::FromJsonOverwrite(**text, s);
    Engine::GeneralJson::Deserialize<Section>(**text);
  }
  if (config.LevelUpDataCSV) Engine::Csv::Parse(*config.LevelUpDataCSV, {",", true, true, true});
  const std::string written = Engine::RecordJson::ToJson(config);
  RemoteGameConfig back;
  Fuzz::Check(Engine::RecordJson::FromJsonOverwrite(written, back));
  return 0;
}
