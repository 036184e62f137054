#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "game/Features/LeaderBoard/Foundation/Core/AfterAreaStartLeaderboardRemoteHandler.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"

namespace LeaderboardTests {
namespace {

using namespace Features::Leaderboard::Foundation::Core;

// A creator that looks up its settings at pre-init, as the real ones do.
struct ProbeCreator : ICreatorBase {
  ProbeCreator(std::string id, std::string settings, std::vector<std::string>* trace)
      : id(std::move(id)), settingsID(std::move(settings)), trace(trace) {}
  std::string id, settingsID;
  std::vector<std::string>* trace;
  LeaderboardService* service = nullptr;
  const Settings* found = nullptr;
  std::string UniqueID() const override { return id; }
  void PreInit() override {
    trace->push_back(id);
    found = service->GetSettings(settingsID);
  }
  void Init() override {}
};

class LeaderboardServiceTest : public LeaderboardTest {
 protected:
  LeaderboardService& Start(const std::optional<std::string>& remote, std::vector<ProbeCreator*> creators = {}) {
    Orvanta::remoteConfig().LeaderboardData = remote;
    service = std::make_unique<LeaderboardService>();
    for (auto* c : creators) {
      c->service = service.get();
      service->allCreators.push_back(c);
    }
    service->OnServiceCreated();
    return *service;
  }
  std::unique_ptr<LeaderboardService> service;
  std::vector<std::string> trace;
};

constexpr const char* kTwoBoards = R"({"leaderboardData":[
  {"leaderboardUniqueID":"main","leaderboardName":"Cup","charactersCount":30,
   "localLeaderboardData":{"$type":"Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData",
     "workTime_seconds":600,"firstShowAfterArea":"T_1","timeToShowAfterFirstArea_seconds":5}},
  {"leaderboardUniqueID":"main","leaderboardName":"Second"},
  {"leaderboardUniqueID":"side","isEnable":false,
   "localLeaderboardData":{"$type":"Features.Leaderboard.Foundation.Core.TimeLocalLeaderboardData, Assembly-CSharp","delayBetweenLeaderboards":7}}]})";

TEST_F(LeaderboardServiceTest, SettingsAreReadPerLeaderboardWithTheirKinds) {
  ProbeCreator a("A", "main", &trace), b("B", "side", &trace);
  auto& s = Start(kTwoBoards, {&a, &b});
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  ASSERT_TRUE(a.found && b.found);
  EXPECT_EQ(a.found->leaderboardName, "Cup") << "the first of two records with one id";
  EXPECT_EQ(a.found->charactersCount, 30);
  auto* after = dynamic_cast<const AfterAreaStartLocalLeaderboardData*>(a.found->localLeaderboardData.get());
  ASSERT_TRUE(after);
  EXPECT_EQ(after->workTime_seconds, 600);
  EXPECT_EQ(after->delayBetweenLeaderboards, 86400);
  EXPECT_EQ(after->firstShowAfterArea, "T_1");
  EXPECT_EQ(after->timeToShowAfterFirstArea_seconds, 5);
  EXPECT_EQ(after->timeToShowOnTargetAreaPurchased_seconds, 10);
  auto* timed = dynamic_cast<const TimeLocalLeaderboardData*>(b.found->localLeaderboardData.get());
  ASSERT_TRUE(timed) << "a module suffix after the comma is accepted";
  EXPECT_FALSE(dynamic_cast<const AfterAreaStartLocalLeaderboardData*>(timed));
  EXPECT_EQ(timed->delayBetweenLeaderboards, 7);
  EXPECT_FALSE(b.found->isEnable);

  const Settings* second = s.GetSettings("main");
  EXPECT_EQ(second, a.found);
  const Settings& defaults = s.remoteData.leaderboardData[1];
  EXPECT_EQ(defaults.charactersCount, 100);
  EXPECT_EQ(defaults.leaderboardInfo, "Collect money, Rank in the Top 10\nand get Rewards");
  EXPECT_TRUE(defaults.isEnable);
  ASSERT_TRUE(defaults.localLeaderboardData);
  EXPECT_FALSE(dynamic_cast<const TimeLocalLeaderboardData*>(defaults.localLeaderboardData.get())) << "the base kind";
}

TEST_F(LeaderboardServiceTest, BadRemoteSettingsLeaveOnlyThatLeaderboardIdle) {
  struct Case {
    const char* name;
    std::optional<std::string> remote;
    bool otherFound;
  };
  const std::vector<Case> cases = {
      {"absent", std::nullopt, false},
      {"empty", std::string(""), false},
      {"not JSON", std::string("{\"leaderboardData\":[{"), false},
      {"no record for the id", std::string(R"({"leaderboardData":[{"leaderboardUniqueID":"other"}]})"), true},
  };
  for (const auto& c : cases) {
    trace.clear();
    log.Clear();
    ProbeCreator mine("A", "main", &trace), other("B", "other", &trace);
    Start(c.remote, {&mine, &other});
    EXPECT_EQ(mine.found, nullptr) << c.name;
    EXPECT_EQ(other.found != nullptr, c.otherFound) << c.name;
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u) << c.name;
    EXPECT_EQ(trace.size(), 2u) << "every creator is still pre-inited: " << c.name;
  }

  Start(R"({"leaderboardData":[{"leaderboardUniqueID":"main","localLeaderboardData":{"$type":"Somewhere.Else"}}]})");
  ASSERT_TRUE(service->GetSettings("main"));
  EXPECT_EQ(service->GetSettings("main")->localLeaderboardData, nullptr) << "an unknown kind reads as none";
}

// A served value out of its range keeps its default, with one line naming the section, the board
// and the field: a contest of no time would end as it starts, a negative wait means nothing, and
// a name of many kilobytes is no name a window shows.
TEST_F(LeaderboardServiceTest, ServedValuesOutOfRangeKeepTheirDefaultsWithALineEach) {
  using Local = AfterAreaStartLocalLeaderboardData;
  const auto local = [](const Settings& s) { return dynamic_cast<const Local*>(s.localLeaderboardData.get()); };
  const struct {
    const char* what;
    std::string board, local;
    std::function<std::string(const Settings&)> value;
    std::string byDefault, line;
  } cases[] = {
      {"no work time", "", R"("workTime_seconds":0)", [&](const Settings& s) { return std::to_string(local(s)->workTime_seconds); },
       "86400", "workTime_seconds 0 is out of range (1 to 2147483647); 86400 is used."},
      {"a negative work time", "", R"("workTime_seconds":-1)",
       [&](const Settings& s) { return std::to_string(local(s)->workTime_seconds); }, "86400", "workTime_seconds -1 is out of range"},
      {"a negative pause", "", R"("delayBetweenLeaderboards":-100)",
       [&](const Settings& s) { return std::to_string(local(s)->delayBetweenLeaderboards); }, "86400",
       "delayBetweenLeaderboards -100 is out of range (0 to 2147483647); 86400 is used."},
      {"a negative first wait", "", R"("timeToShowAfterFirstArea_seconds":-100)",
       [&](const Settings& s) { return std::to_string(local(s)->timeToShowAfterFirstArea_seconds); }, "80",
       "timeToShowAfterFirstArea_seconds -100 is out of range"},
      {"a negative wait after the purchase", "", R"("timeToShowOnTargetAreaPurchased_seconds":-1)",
       [&](const Settings& s) { return std::to_string(local(s)->timeToShowOnTargetAreaPurchased_seconds); }, "10",
       "timeToShowOnTargetAreaPurchased_seconds -1 is out of range"},
      {"a name of 64 KiB", R"("leaderboardName":")" + std::string(1 << 16, 'x') + R"(",)", "",
       [](const Settings& s) { return s.leaderboardName; }, "Leaderboard",
       "leaderboardName of 65536 bytes is out of range (0 to 256); \"Leaderboard\" is used."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    Start(R"({"leaderboardData":[{"leaderboardUniqueID":"main",)" + c.board +
          R"("localLeaderboardData":{"$type":"Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData")" +
          (c.local.empty() ? std::string() : "," + c.local) + "}}]}");
    const Settings* read = service->GetSettings("main");
    ASSERT_TRUE(read && local(*read));
    EXPECT_EQ(c.value(*read), c.byDefault);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Served LeaderboardData \"main\": " + c.line)) << c.line;
    size_t lines = 0;
    for (const auto& e : log.entries()) lines += e.text.find("is out of range") != std::string::npos;
    EXPECT_EQ(lines, 1u);
  }
  log.Clear();
  Start(kTwoBoards);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Served LeaderboardData lists the leaderboard \"main\" more than once"));
}

TEST_F(LeaderboardServiceTest, CreatorsWithOneIdStartOnce) {
  ProbeCreator a("A", "main", &trace), again("A", "main", &trace), b("B", "main", &trace);
  Start(kTwoBoards, {&a, &again, &b});
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "share the id"));
}

TEST_F(LeaderboardServiceTest, AutoInitListIsSavedAndDuplicatesGoTogether) {
  auto& s = Start(kTwoBoards);
  for (auto [c, u] : std::vector<std::pair<const char*, const char*>>{{"A", "x"}, {"A", "x"}, {"A", "y"}, {"B", "x"}, {"A", "x"}})
    s.AddCreatorToAutoInit(c, u);
  EXPECT_EQ(s.saveData.creatorsToAutoInit.size(), 5u);
  s.RemoveCreatorFromAutoInit("A", "x");
  ASSERT_EQ(s.saveData.creatorsToAutoInit.size(), 2u);
  EXPECT_EQ(s.saveData.creatorsToAutoInit[0].usedIDToCreate, "y");
  EXPECT_EQ(s.saveData.creatorsToAutoInit[1].creatorID, "B");
  EXPECT_EQ(store->GetString("Leaderboard_"),
            R"({"creatorsToAutoInit":[{"creatorID":"A","usedIDToCreate":"y"},{"creatorID":"B","usedIDToCreate":"x"}]})");
  Start(kTwoBoards);
  EXPECT_EQ(service->saveData.creatorsToAutoInit.size(), 2u) << "loaded at creation";
}

TEST_F(LeaderboardServiceTest, CreatorRecordsLiveUnderThePrefixedKey) {
  struct Record {
    bool isStarted = false;
    int n = 0;
    ENGINE_JSON_FIELDS(Record, isStarted, n)
  };
  auto& s = Start(kTwoBoards);
  EXPECT_FALSE(s.Load<Record>("C").has_value()) << "nothing saved";
  s.Save("C", R"({"isStarted":true,"n":4})");
  EXPECT_TRUE(store->HasKey("Leaderboard_C"));
  auto loaded = s.Load<Record>("C");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->isStarted);
  EXPECT_EQ(loaded->n, 4);
  for (const char* bad : {"", "[1,2]", "not json"}) {
    s.Save("C", bad);
    EXPECT_FALSE(s.Load<Record>("C").has_value()) << bad;
  }
  log.Clear();
  s.remoteData.SetJson("{}", s.remoteData);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_NE(s.remoteData.GetJson().find("\"leaderboardUniqueID\":\"main\""), std::string::npos);
}

TEST_F(LeaderboardServiceTest, RemoteHandlerWritesTheReferencedNodes) {
  AfterAreaStartLeaderboardRemoteHandler handler;
  auto area = std::make_shared<Core::SpendAreaOpenedCondition>();
  auto event = std::make_shared<Core::SpendAreaOpenedEventCondition>();
  auto first = std::make_shared<Core::TimerCompleteCondition>(), onBuy = std::make_shared<Core::TimerCompleteCondition>();
  auto delay = std::make_shared<Core::SavableTimerCompleteCondition>();
  handler.spendAreaOpenedConditions = {area, nullptr};
  handler.spendAreaOpenedEventConditions = {event};
  handler.timerToShowAfterFirstArea = {first};
  handler.timerToShowOnTargetAreaPurchased = {onBuy};
  handler.timerDelayBetweenLeaderboards = {delay};
  AfterAreaStartLocalLeaderboardData data;
  data.firstShowAfterArea = "T_2";
  data.delayBetweenLeaderboards = 300;
  EXPECT_TRUE(handler.HandleRemote(&data));
  EXPECT_EQ(area->ShowAfterAreaUniqueID(), "T_2");
  EXPECT_EQ(event->ShowAfterAreaUniqueID(), "T_2");
  EXPECT_EQ(first->WaitSeconds(), 80);
  EXPECT_EQ(onBuy->WaitSeconds(), 10);
  EXPECT_EQ(delay->WaitSeconds(), 300);

  TimeLocalLeaderboardData timedOnly;
  EXPECT_FALSE(handler.HandleRemote(&timedOnly));
  EXPECT_FALSE(handler.HandleRemote(nullptr));
  EXPECT_EQ(delay->WaitSeconds(), 300) << "left as it was";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace LeaderboardTests
