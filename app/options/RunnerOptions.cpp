#include "app/options/RunnerOptions.h"

#include <cmath>
#include <cstdlib>
#include <set>

#include "game/Localization/Core/LocalizationService.h"

namespace App {

namespace {

// "'VALUE'", cut short so that a pasted blob does not flood the terminal.
std::string Quoted(const std::string& value) {
  constexpr size_t kShown = 40;
  return "'" + (value.size() > kShown ? value.substr(0, kShown) + "..." : value) + "'";
}

// Digits with at most one "." between digits: no sign, exponent, hexadecimal form or spaces.
bool IsPlainDecimal(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
  auto digits = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
  return digits(whole) && digits(fraction);
}

// A number of seconds: a plain decimal, finite and not negative.
bool ReadSeconds(const std::string& text, double& out, std::string& why) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') {
    why = Quoted(text) + " is not a number";
    return false;
  }
  if (!std::isfinite(value) || value < 0.0) {
    why = Quoted(text) + " is not a finite number of seconds of 0 or more";
    return false;
  }
  if (!IsPlainDecimal(text)) {
    why = Quoted(text) + " is not a plain decimal number (digits, and a \".\" before any fraction)";
    return false;
  }
  out = value;
  return true;
}

}  // namespace

bool ParseStore(const std::string& mode, Engine::Devices::StoreAnswer& out, std::string& error) {
  using Engine::Devices::StoreAnswer;
  using Engine::Devices::StorePurchaseFailure;
  if (mode == "succeed") {
    out = StoreAnswer::Succeed();
    return true;
  }
  if (mode == "silent") {
    out = StoreAnswer::Silent();
    return true;
  }
  if (mode.rfind("delay:", 0) == 0) {
    double seconds = 0.0;
    std::string why;
    if (!ReadSeconds(mode.substr(6), seconds, why)) {
      error = "delay: " + why;
      return false;
    }
    out = StoreAnswer::After(seconds);
    return true;
  }
  if (mode.rfind("fail:", 0) == 0) {
    const std::string reason = mode.substr(5);
    const struct {
      const char* name;
      StorePurchaseFailure failure;
    } reasons[] = {{"cancelled", StorePurchaseFailure::UserCancelled},
                   {"declined", StorePurchaseFailure::PaymentDeclined},
                   {"unavailable", StorePurchaseFailure::ProductUnavailable},
                   {"pending", StorePurchaseFailure::ExistingPurchasePending},
                   {"unknown", StorePurchaseFailure::Unknown}};
    for (const auto& r : reasons)
      if (reason == r.name) {
        out = StoreAnswer::Fail(r.failure, "The simulated store was told to fail (" + reason + ")");
        return true;
      }
    error = "unknown failure " + Quoted(reason) + " (cancelled, declined, unavailable, pending or unknown)";
    return false;
  }
  error = "unknown mode " + Quoted(mode) + " (succeed, fail:REASON, delay:SECONDS or silent)";
  return false;
}

bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error) {
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    std::string why;
    // Which of two values was meant cannot be told: a flag is given once.
    if (flag.rfind("--", 0) == 0 && !given.insert(flag).second) {
      error = flag + ": given more than once";
      return false;
    }
    // The flag's value, the next argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        why = "a value is missing";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto seconds = [&](double& out) {
      std::string text;
      return value(text) && ReadSeconds(text, out, why);
    };
    bool ok = true;
    if (flag == "--seconds") {
      ok = seconds(o.seconds);
    } else if (flag == "--status-every") {
      ok = seconds(o.statusEvery);
    } else if (flag == "--consent-delay") {
      ok = seconds(o.consentDelay);
    } else if (flag == "--realtime") {
      o.realtime = true;
    } else if (flag == "--online") {
      o.online = true;
    } else if (flag == "--autopilot") {
      o.autopilot = true;
    } else if (flag == "--watch-adverts") {
      o.watchAdverts = true;
    } else if (flag == "--buy-offers") {
      o.buyOffers = true;
    } else if (flag == "--data-dir") {
      ok = value(o.dataDir);
      if (ok && o.dataDir.empty()) {
        why = "the path is empty";
        ok = false;
      }
    } else if (flag == "--consent") {
      ok = value(o.consent);
      if (ok && o.consent != "answered" && o.consent != "never") {
        why = "unknown mode " + Quoted(o.consent) + " (answered or never)";
        ok = false;
      }
    } else if (flag == "--store") {
      std::string mode;
      ok = value(mode) && ParseStore(mode, o.store, why);
    } else if (flag == "--advertising-id") {
      ok = value(o.advertisingId);
    } else if (flag == "--language") {
      std::string name;
      ok = value(name);
      if (ok) {
        o.language = Core::Localization::LocalizationService::ParseLanguage(name, true);
        if (!o.language) {
          why = "unknown language " + Quoted(name) + " (a name such as English, Russian or French)";
          ok = false;
        }
      }
    } else {
      error = "unknown option " + Quoted(flag);
      return false;
    }
    if (!ok) {
      error = flag + ": " + why;
      return false;
    }
  }
  return true;
}

const char* RunnerUsage() {
  return "usage: runner [--seconds N] [--realtime] [--status-every N] [--online] [--autopilot] [--watch-adverts]\n"
         "              [--data-dir PATH]\n"
         "              [--consent answered|never] [--consent-delay N] [--advertising-id ID] [--language NAME]\n"
         "              [--store MODE] [--buy-offers]\n"
         "  Each flag at most once; numbers are plain decimals such as 2 or 0.5.\n"
         "  --seconds N       game seconds to run (default 30)\n"
         "  --realtime        run at the speed of the wall clock instead of as fast as possible\n"
         "  --status-every N  print balances and time every N game seconds (default 10)\n"
         "  --online          serve the publisher's endpoints (configuration, time) on this machine's loopback and\n"
         "                    report the device as online; without it every request fails at once and the\n"
         "                    cached or shipped configuration applies\n"
         "  --autopilot       play as a person would, through the joystick and taps only: pay the cheapest\n"
         "                    affordable spend area, fill open orders, serve waiting customers, pick up money,\n"
         "                    walk between the city and the bought businesses; prints each target it takes and,\n"
         "                    every --status-every seconds, money, location, spend areas and businesses\n"
         "  --watch-adverts   with --autopilot, a boost offer walked into is answered with its video button (the\n"
         "                    simulated rewarded advert) instead of close; prints each tap and the reward paid\n"
         "  --data-dir PATH   the player's data folder (default: the platform's persistent-data folder)\n"
         "  --consent MODE    the consent popup is 'answered' (default) or 'never' answered; the SDK waits\n"
         "  --consent-delay N real seconds before the consent popup is answered (default 0)\n"
         "  --advertising-id ID  the advertising id the native plugin reports\n"
         "  --language NAME   the device's system language, a language name in any letter case, such as English,\n"
         "                    russian or FRENCH\n"
         "  --store MODE      how the simulated store answers purchases: succeed (default), fail:REASON (cancelled,\n"
         "                    declined, unavailable, pending or unknown), delay:SECONDS (succeeds after that many\n"
         "                    game seconds), or silent (never answers)\n"
         "  --buy-offers      the autopilot taps purchase on an offer window instead of close\n";
}

}  // namespace App
