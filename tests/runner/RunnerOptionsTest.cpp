#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options/RunnerOptions.h"

namespace {

using App::ParseRunnerOptions;
using App::RunnerOptions;
using Engine::Devices::StoreAnswer;
using L = OrvantaSpace::OrvantaLanguages;

// A bad value is refused naming the flag and why, not only with the usage text.
TEST(RunnerOptions, ABadValueNamesTheFlagAndWhy) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--store", "fali"}, "--store: unknown mode 'fali' (succeed, fail:REASON, delay:SECONDS or silent)"},
      {{"--store", "fail:later"}, "--store: unknown failure 'later' (cancelled, declined, unavailable, pending or unknown)"},
      {{"--store", "delay:"}, "--store: delay: '' is not a number"},
      {{"--store", "delay:-1"}, "--store: delay: '-1' is not a finite number of seconds of 0 or more"},
      {{"--seconds", ""}, "--seconds: '' is not a number"},
      {{"--seconds", "10s"}, "--seconds: '10s' is not a number"},
      {{"--seconds", "-5"}, "--seconds: '-5' is not a finite number of seconds of 0 or more"},
      {{"--seconds", "inf"}, "--seconds: 'inf' is not a finite number of seconds of 0 or more"},
      {{"--status-every", "nan"}, "--status-every: 'nan' is not a finite number of seconds of 0 or more"},
      {{"--consent-delay", "x"}, "--consent-delay: 'x' is not a number"},
      {{"--seconds"}, "--seconds: a value is missing"},
      {{"--data-dir", ""}, "--data-dir: the path is empty"},
      {{"--data-dir"}, "--data-dir: a value is missing"},
      {{"--consent", "maybe"}, "--consent: unknown mode 'maybe' (answered or never)"},
      {{"--language", "Klingon"}, "--language: unknown language 'Klingon' (a name such as English, Russian or French)"},
      {{"--speed", "2"}, "unknown option '--speed'"},
      {{"--online", "--seconds", "1", "--store", "fali"}, "--store: unknown mode 'fali'"},
      // A number is a plain decimal: what strtod reads beyond that is refused.
      {{"--store", "delay: 5"}, "--store: delay: ' 5' is not a plain decimal number"},
      {{"--store", "delay:0x10"}, "--store: delay: '0x10' is not a plain decimal number"},
      {{"--seconds", "0x1p2"}, "--seconds: '0x1p2' is not a plain decimal number"},
      {{"--seconds", "1e3"}, "--seconds: '1e3' is not a plain decimal number"},
      {{"--seconds", "+5"}, "--seconds: '+5' is not a plain decimal number"},
      {{"--status-every", " 2"}, "--status-every: ' 2' is not a plain decimal number"},
      {{"--consent-delay", ".5"}, "--consent-delay: '.5' is not a plain decimal number"},
      // Which of two values was meant cannot be told.
      {{"--seconds", "1", "--seconds", "2"}, "--seconds: given more than once"},
      {{"--online", "--autopilot", "--online"}, "--online: given more than once"},
      {{"--store", "succeed", "--seconds", "3", "--store", "silent"}, "--store: given more than once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    RunnerOptions options;
    std::string error;
    EXPECT_FALSE(ParseRunnerOptions(c.args, options, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  RunnerOptions options;
  std::string error;
  EXPECT_FALSE(ParseRunnerOptions({"--advertising-id", "x", "--store", std::string(5000, 'z')}, options, error));
  EXPECT_LT(error.size(), 200u) << "a pasted blob is cut short";
}

TEST(RunnerOptions, GoodValuesAreRead) {
  RunnerOptions o;
  std::string error;
  ASSERT_TRUE(ParseRunnerOptions({"--seconds", "0", "--realtime", "--status-every", "2.5", "--online", "--autopilot",
                                  "--watch-adverts", "--data-dir", "/tmp/x", "--consent", "never", "--consent-delay",
                                  "1.25", "--advertising-id", "id", "--store", "delay:4", "--buy-offers"},
                                 o, error))
      << error;
  EXPECT_EQ(o.seconds, 0.0);
  EXPECT_TRUE(o.realtime && o.online && o.autopilot && o.watchAdverts && o.buyOffers);
  EXPECT_EQ(o.statusEvery, 2.5);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.consent, "never");
  EXPECT_EQ(o.consentDelay, 1.25);
  EXPECT_EQ(o.advertisingId, "id");
  EXPECT_EQ(o.store.mode, StoreAnswer::Mode::Delay);
  EXPECT_EQ(o.store.delaySeconds, 4.0);

  const RunnerOptions defaults;
  EXPECT_EQ(defaults.seconds, 30.0);
  EXPECT_EQ(defaults.store.mode, StoreAnswer::Mode::Succeed);
  EXPECT_FALSE(defaults.language);
}

TEST(RunnerOptions, TheLanguageIsItsNameInAnyLetterCase) {
  const struct {
    const char* name;
    L language;
  } cases[] = {{"Russian", L::Russian}, {"russian", L::Russian}, {"FRENCH", L::French},
               {"chinesesimplified", L::ChineseSimplified}, {"hungarian", L::Hungarian}, {"Hugarian", L::Hungarian}};
  for (const auto& c : cases) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(ParseRunnerOptions({"--language", c.name}, o, error)) << c.name << ": " << error;
    EXPECT_EQ(o.language, c.language) << c.name;
  }
}

TEST(RunnerOptions, TheHelpSaysTheStoreDelayCountsGameSeconds) {
  const std::string usage = App::RunnerUsage();
  const size_t store = usage.find("  --store MODE");
  ASSERT_NE(store, std::string::npos);
  const std::string text = usage.substr(store, usage.find("\n  --", store + 1) - store);
  EXPECT_NE(text.find("game seconds"), std::string::npos) << text;
}

}  // namespace
