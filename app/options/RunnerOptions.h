#pragma once
// The runner's command line: what each flag sets, how a value is read, and the usage text. A bad
// value, or a flag given twice, is refused with a line that names the flag and says why. Numbers
// are plain decimals ("2", "0.5"): no sign, exponent, hexadecimal form or spaces.
#include <optional>
#include <string>
#include <vector>

#include "engine/devices/InAppStore.h"
#include "sdk/OrvantaLanguages.h"

namespace App {

struct RunnerOptions {
  double seconds = 30.0;
  bool realtime = false;
  double statusEvery = 10.0;
  bool online = false;
  bool autopilot = false;
  bool watchAdverts = false;
  std::string dataDir;
  // The simulated publisher plugin: how the consent popup is answered, and the advertising id.
  std::string consent = "answered";
  double consentDelay = 0.0;
  std::string advertisingId;
  // The device's system language, when given.
  std::optional<OrvantaSpace::OrvantaLanguages> language;
  // How the simulated store answers purchases.
  Engine::Devices::StoreAnswer store;
  bool buyOffers = false;
};

// "succeed", "fail:REASON" (cancelled, declined, unavailable, pending, unknown), "delay:SECONDS"
// (game seconds, a plain decimal right after the colon) or "silent". False, and `error` saying why, for anything else.
bool ParseStore(const std::string& mode, Engine::Devices::StoreAnswer& out, std::string& error);

// Reads the arguments after the program's name into `out`. False, and `error` naming the flag and
// why ("--store: unknown mode 'fali'"), at the first one that is not understood.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);

const char* RunnerUsage();

}  // namespace App
