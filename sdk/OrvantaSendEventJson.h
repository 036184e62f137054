#pragma once
// The record every analytics event hands to the publisher's native plugin, in the plugin's order.
#include <string>

#include "engine/data/Json.h"

namespace OrvantaSpace {

struct OrvantaSendEventJson {
  int level = 0;
  int stage = 0;
  std::string context;
  std::string app_ver;
  std::string device;
  std::string device_id;
  std::string device_idfa;
  std::string device_os;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string external_device_id;
  std::string source_app_id;
  std::string placement;
  std::string ad_network;
  std::string network_placement_id;
  std::string init_app_ver;
  int init_ts = 0;
  std::string bundle_id;
  int play_time = 0;
  double revenue = 0.0;
  std::string install_store;
  bool batch_mode = true;
  ENGINE_JSON_FIELDS(OrvantaSendEventJson, level, stage, context, app_ver, device, device_id, device_idfa, device_os,
                     source, campaign, creative, tracker, external_device_id, source_app_id, placement, ad_network,
                     network_placement_id, init_app_ver, init_ts, bundle_id, play_time, revenue, install_store,
                     batch_mode)
};

}  // namespace OrvantaSpace
