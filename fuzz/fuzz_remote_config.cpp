// The remote configuration record, and the JSON and CSV texts its sections carry.
#include <string>

#include "FuzzInput.h"
#include "engine/data/Csv.h"
#include "engine/data/Json.h"
#include "sdk/RemoteGameConfig.h"

namespace {
struct Section {
  int after_first_start = 0;
  float cameraMoveSpeed = 10.0f;
  std::vector<std::string> names;
  ENGINE_JSON_FIELDS(Section, after_first_start, cameraMoveSpeed, names)
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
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
