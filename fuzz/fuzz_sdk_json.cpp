// The SDK's JSON: case-insensitive members, nulls, extension data.
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/data/Json.h"

namespace {
struct Ads {
  int after_first_start = 0;
  // Starts filled, unlike ad_config below, so clearing it gives a state different from the
  // default.
  std::optional<int> optionalValue = 4;
  bool enabled = true;
  std::vector<std::string> placements;
  ENGINE_JSON_FIELDS(Ads, after_first_start, optionalValue, enabled, placements)
};
struct Config {
  Engine::Json::ExtensionData extra;
  std::optional<Ads> ad_config;
  std::string version = "v0";
  uint64_t seed = 0;
  float scale = 1.0f;
  ENGINE_JSON_FIELDS(Config, extra, ad_config, version, seed, scale)
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  auto config = Engine::SdkJson::Deserialize<Config>(Fuzz::Text(data, size));
  Config populated;
  // Runs before the early return, so a text that Deserialize refuses is still tried against an
  // existing object.
  Engine::SdkJson::Populate(Fuzz::Text(data, size), populated);
  if (!config) return 0;
  const std::string written = Engine::SdkJson::Serialize(*config);
  // What was written must be readable; equality is not asked for, so a value that changes on the
  // way goes unnoticed here.
  Fuzz::Check(Engine::SdkJson::Deserialize<Config>(written).has_value());
  return 0;
}
