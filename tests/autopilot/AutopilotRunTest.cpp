// The autopilot on the real content, from a fresh phone, for the runner's long run: every bill a
// pile or a flight lays must be one the hero can walk up to and take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "tests/play/PlayFixture.h"

namespace {

class AutopilotRunTest : public PlayTest::PlayFixture {};

TEST_F(AutopilotRunTest, In900SecondsTheAutopilotTakesEveryBillItGoesFor) {
  BootToCity();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  std::vector<std::string> said;
  std::vector<std::string> lost;
  pilot.print = [&](const std::string& line) {
    const std::string stamped = std::to_string(world->time().unscaledTime) + " s: " + line;
    said.push_back(stamped);
    if (line == "target pick up money made no progress; given up") {
      // What led up to it: the bill chosen and what the hero did meanwhile.
      std::string context;
      for (size_t i = said.size() > 8 ? said.size() - 8 : 0; i < said.size(); ++i) context += "\n  " + said[i];
      lost.push_back(context);
    }
  };
  const bool ran = Play(pilot, [&] { return world->time().unscaledTime >= 900.0; }, 1000.0);
  ASSERT_TRUE(ran);
  for (const auto& l : lost) ADD_FAILURE() << "a bill was given up:" << l;
  int goneFor = 0;
  for (const auto& line : said) goneFor += line.find("target: pick up money") != std::string::npos ? 1 : 0;
  EXPECT_GT(goneFor, 50) << "the run goes for money all along: " << pilot.StatusLine();
}

}  // namespace
