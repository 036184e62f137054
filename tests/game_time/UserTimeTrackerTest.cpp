#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/net/LoopbackServer.h"

namespace GameTimeTests {
namespace {

using Core::Helpers::SavableTimer;
using Core::Helpers::Timer;
using Engine::LogLevel;

class UserTimeTrackerTest : public TimeTest {
 protected:
  // Makes the clock agree with the device to the tick, so that a jump of the device clock is
  // exactly the pause the clock measures.
  void Pause(double seconds) {
    tracker->SyncTimeImmediately();
    world->SetApplicationFocus(false);
    world->clock().Jump(seconds);
    world->SetApplicationFocus(true);
  }
  int64_t SavedTicks() {
    return Engine::RecordJson::FromJson<UserTimeTracker::SaveData>(store->GetString("user_time_tracker")).DateTimeTicks;
  }
};

TEST_F(UserTimeTrackerTest, FirstRunHasNoOfflineTimeAndSavesAfterOneSecond) {
  Boot(/*sdkReady=*/false);
  Step(3);
  EXPECT_EQ(tracker->IsInitialized(), std::make_pair(false, false)) << "waits for the SDK";
  OrvantaSpace::OrvantaManager::initialized = true;
  Step();
  EXPECT_EQ(tracker->IsInitialized(), std::make_pair(true, false));
  EXPECT_EQ(tracker->OfflineTime(), TimeSpan::Zero());
  EXPECT_FALSE(store->HasKey("user_time_tracker"));

  Advance(1.05);
  ASSERT_TRUE(store->HasKey("user_time_tracker"));
  EXPECT_EQ(store->GetString("user_time_tracker"),
            "{\"DateTimeTicks\":" + std::to_string((tracker->PreviousOnlineDateTime() + TimeSpan::FromSeconds(1)).Ticks()) +
                "}");
  Advance(4.0);
  int64_t first = SavedTicks();
  Advance(1.0);
  EXPECT_GT(SavedTicks(), first) << "saved again 5 s after the first save";
  EXPECT_GT(tracker->OfflineTime(), TimeSpan::FromSeconds(5)) << "grows while the game runs";
}

TEST_F(UserTimeTrackerTest, SavedClockGivesOfflineTimeSinceThePreviousRun) {
  store->SetString("user_time_tracker",
                   "{\"DateTimeTicks\":" + std::to_string((DeviceNow() - TimeSpan::FromParts(0, 2, 0, 0)).Ticks()) + "}");
  Boot();
  EXPECT_EQ(tracker->OfflineTime(), TimeSpan::FromParts(0, 2, 0, 0));
  EXPECT_EQ(tracker->CurrentDateTime(), DeviceNow());
}

TEST_F(UserTimeTrackerTest, CorruptSavedClockCountsAsAFirstRun) {
  store->SetString("user_time_tracker", "{\"DateTimeTicks\":\"soon\"");
  Boot();
  EXPECT_EQ(tracker->OfflineTime(), TimeSpan::Zero());
  EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1u);
}

// A clock no date can hold (the largest 64-bit tick count, a negative one) is refused by name:
// the device's clock is used and no time away is counted.
// The calendar's last tick is where a clock past the calendar was clamped to: kept, it would hold
// every later start there and count no time away ever again.
TEST_F(UserTimeTrackerTest, ASavedClockNoDateCanHoldIsRefusedByName) {
  for (int64_t ticks : {INT64_MAX, int64_t{-5}, DateTime::MaxTicks}) {
    store->SetString("user_time_tracker", "{\"DateTimeTicks\":" + std::to_string(ticks) + "}");
    log.Clear();
    Boot();
    EXPECT_EQ(tracker->OfflineTime(), TimeSpan::Zero()) << ticks;
    EXPECT_EQ(tracker->CurrentDateTime(), DeviceNow()) << ticks;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved clock \"user_time_tracker\" holds " + std::to_string(ticks)))
        << ticks;
    EXPECT_FALSE(log.Contains("Date ticks out of range")) << ticks;
    CloseGame();
  }
}

// The phone's clock set back between two runs: the start says so and counts no time away, and
// once the clock is right again the next start counts only the time the player really was away,
// not the rollback, nor the minute played on the clock set back.
TEST_F(UserTimeTrackerTest, AClockSetBackCountsNoTimeAwayNowOrAtTheNextStart) {
  const struct {
    const char* what;
    double back;
  } cases[] = {{"an hour", 3600.0}, {"a day", 86400.0}, {"a year", 365.0 * 86400.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store->DeleteAll();
    log.Clear();
    Boot();
    Advance(6.0);
    Reopen(-c.back);
    EXPECT_EQ(tracker->OfflineTime(), TimeSpan::Zero());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "before the last saved clock"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "it was set back"));
    Advance(60.0);
    EXPECT_LE(tracker->OfflineTime(), TimeSpan::FromSeconds(61)) << "only the time played since the start";
    // Put right: the real time is the minute played later, plus 100 s away.
    Reopen(c.back + 100.0);
    // The saves come every 5 s, so up to two intervals of play count as away.
    EXPECT_GE(tracker->OfflineTime().TotalSeconds(), 99.0);
    EXPECT_LE(tracker->OfflineTime().TotalSeconds(), 112.0);
    CloseGame();
  }
}

// A phone set past the calendar: the reading is refused with a line, the game clock goes on from
// the last saved clock (no time away), and what it saves is a date a later start can use.
TEST_F(UserTimeTrackerTest, ADeviceClockPastTheCalendarIsRefused) {
  Boot();
  Advance(6.0);
  const int64_t saved = SavedTicks();
  Reopen(9000.0 * 31'556'952.0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The device's clock reads"));
  EXPECT_EQ(tracker->OfflineTime(), TimeSpan::Zero());
  EXPECT_EQ(tracker->CurrentDateTime(), DateTime(saved));
  Advance(6.0);
  EXPECT_GT(SavedTicks(), saved);
  EXPECT_LT(SavedTicks(), saved + 7 * Engine::TicksPerSecond);
  EXPECT_FALSE(log.Contains("Date ticks out of range"));

  // A first run past the calendar saves no clock at all.
  CloseGame();
  store->DeleteAll();
  ResetStatics();
  NewWorld();
  world->clock().SetUtcNowTicks(DateTime::MaxTicks + Engine::TicksPerSecond);
  Boot();
  Advance(6.0);
  EXPECT_FALSE(store->HasKey("user_time_tracker"));
}

TEST_F(UserTimeTrackerTest, PauseLongerThanTenSecondsComesOffRunningTimers) {
  struct Case {
    double pause;
    int left;
  };
  for (Case c : {Case{10, 40}, Case{11, 29}}) {
    Boot();
    Timer t(MakeOwner());
    t.Start(60);
    Advance(19.5);
    ASSERT_EQ(t.RemainTime(), TimeSpan::FromSeconds(40));
    log.Clear();
    Pause(c.pause);
    EXPECT_EQ(t.RemainTime(), TimeSpan::FromSeconds(c.left)) << c.pause;
    std::string text = "<color=#00FFFF>Application pause duration: " + std::to_string(static_cast<int>(c.pause)) +
                       " seconds.</color>";
    EXPECT_TRUE(log.Contains(LogLevel::Info, text)) << text;
    t.Stop();
    CloseGame();
  }
}

TEST_F(UserTimeTrackerTest, PauseCorrectionTouchesNoTimerWhoseOwnerIsGone) {
  Boot();
  Engine::Component* doomed = MakeOwner("doomed");
  Timer orphan(doomed);
  auto freed = std::make_unique<Timer>(doomed);
  Timer alive(MakeOwner());
  orphan.Start(100);
  freed->Start(100);
  alive.Start(100);
  Engine::Object::Destroy(doomed->gameObject());
  Step();
  freed.reset();
  Pause(30);
  EXPECT_EQ(alive.RemainTime(), TimeSpan::FromSeconds(69));
  EXPECT_EQ(orphan.RemainTime(), TimeSpan::FromSeconds(99));
  EXPECT_EQ(UserTimeTracker::workTimers, (std::vector<Timer*>{&alive}));
}

TEST_F(UserTimeTrackerTest, SavableTimerRunsOnWhileTheGameIsClosed) {
  Boot();
  {
    SavableTimer timer(MakeOwner(), "building_timer");
    ASSERT_TRUE(timer.Start(300));
    int64_t start = tracker->CurrentDateTime().Ticks();
    int64_t end = start + 300 * Engine::TicksPerSecond;
    EXPECT_EQ(store->GetString("building_timer"),
              "{\"startDateTimeTicks\":" + std::to_string(start) + ",\"fixedEndDateTimeTicks\":" + std::to_string(end) +
                  ",\"editEndDateTimeTicks\":" + std::to_string(end) + ",\"isCompleted\":false}");
    Advance(1.5);  // the clock saves itself once
  }

  Reopen(100);
  EXPECT_NEAR(tracker->OfflineTime().TotalSeconds(), 100.5, 0.6);
  SavableTimer again(MakeOwner(), "building_timer");
  EXPECT_TRUE(again.HasSavedTimer());
  EXPECT_EQ(again.RemainTimeInSeconds(), 198);
  again.StartSavedTimer();
  EXPECT_TRUE(again.IsWork());
  EXPECT_EQ(again.RemainTime(), TimeSpan::FromSeconds(197)) << "the first tick runs at once";

  again.Stop();
  Reopen(400);
  SavableTimer late(MakeOwner(), "building_timer");
  bool completed = false;
  late.OnComplete.Add([&](Timer*, TimeSpan) { completed = true; });
  late.StartSavedTimer();
  EXPECT_TRUE(completed);
  EXPECT_FALSE(late.IsWork());
  EXPECT_TRUE(Engine::RecordJson::FromJson<SavableTimer::SaveData>(store->GetString("building_timer")).isCompleted);
}

TEST_F(UserTimeTrackerTest, SavableTimerRestartsFromItsSavedEndAfterAPause) {
  Boot();
  SavableTimer timer(MakeOwner(), "offer_timer");
  Timer plain(MakeOwner());
  timer.Start(300);
  plain.Start(300);
  Pause(60);
  EXPECT_EQ(timer.RemainTimeInSeconds(), 240);
  EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(239));
  EXPECT_EQ(plain.RemainTime(), TimeSpan::FromSeconds(239));
  EXPECT_EQ(UserTimeTracker::workTimers.size(), 2u);
}

TEST_F(UserTimeTrackerTest, RemovingTimeMovesTheEditedEndOnlyWhileRunning) {
  Boot();
  SavableTimer timer(MakeOwner(), "boost_timer");
  timer.Start(300);
  int64_t end = timer.saveData.editEndDateTimeTicks;
  timer.RemoveTime(60);
  EXPECT_EQ(timer.saveData.editEndDateTimeTicks, end - 60 * Engine::TicksPerSecond);
  EXPECT_EQ(timer.saveData.fixedEndDateTimeTicks, end);
  EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(239));
  EXPECT_TRUE(timer.IsWork());
  EXPECT_NEAR(timer.GetRelativeProgress(), 0.2f + 1.0f / 240.0f, 1e-5f);

  timer.Stop();
  timer.RemoveTime(60);
  timer.AddTime(60);
  EXPECT_EQ(timer.saveData.editEndDateTimeTicks, end - 60 * Engine::TicksPerSecond);
}

TEST_F(UserTimeTrackerTest, TamperedSavableRecordsGiveDefaultsOrCompleteAtOnce) {
  Boot();
  store->SetString("broken", "{\"fixedEndDateTimeTicks\":");
  SavableTimer broken(MakeOwner(), "broken");
  EXPECT_FALSE(broken.HasSavedTimer());

  store->SetString("extreme",
                   R"({"startDateTimeTicks":-9223372036854775808,"fixedEndDateTimeTicks":9223372036854775807,)"
                   R"("editEndDateTimeTicks":-9223372036854775808,"isCompleted":false})");
  SavableTimer extreme(MakeOwner(), "extreme");
  EXPECT_TRUE(extreme.HasSavedTimer());
  EXPECT_EQ(extreme.RemainTimeInSeconds(), INT32_MIN);
  extreme.StartSavedTimer();
  EXPECT_FALSE(extreme.IsWork());
  EXPECT_TRUE(extreme.saveData.isCompleted);
}

TEST_F(UserTimeTrackerTest, SavableTimersShareTheClockSetByKey) {
  Boot();
  SavableTimer a(MakeOwner(), "same_key");
  SavableTimer b(MakeOwner(), "same_key");
  a.Start(50);
  b.Start(50);
  EXPECT_EQ(UserTimeTracker::workTimers.size(), 1u);
  tracker->PrintAllWorkSavableTimers();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "All work timers:\nsame_key"));
}

// ---- Online ----

class OnlineClockTest : public UserTimeTrackerTest {
 protected:
  void SetUp() override {
    UserTimeTrackerTest::SetUp();
    server.Route("/info", [this](const auto&) { return infoReply; });
    server.Route("/mobile/info", [this](const auto&) { return mobileReply; });
    ASSERT_TRUE(server.Start());
    OrvantaSpace::OrvantaServerManager::SetHost(server.BaseUrl());
    OrvantaSpace::OrvantaManager::SetAppToken("11111111-2222-3333-4444-555555555555");
  }
  void TearDown() override {
    OrvantaSpace::OrvantaManager::SetAppToken("00000000-0000-0000-0000-000000000000");
    UserTimeTrackerTest::TearDown();
    server.Stop();
  }
  Engine::Net::LoopbackServer server;
  Engine::Net::LoopbackServer::Reply infoReply{200, R"({"ts_int":1790000000})"};
  Engine::Net::LoopbackServer::Reply mobileReply{200, R"({"ts_int":1800000000})"};
};

// The start-up probe refuses a reply nested past the parser's bounds and keeps the device clock.
TEST_F(OnlineClockTest, ADeeplyNestedProbeReplyKeepsTheDeviceClock) {
  infoReply = {200, std::string(300000, '[') + std::string(300000, ']')};
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Boot();
  EXPECT_EQ(tracker->IsInitialized(), std::make_pair(true, true));
  EXPECT_EQ(tracker->CurrentDateTime(), DeviceNow());
  EXPECT_TRUE(log.Contains("nested deeper than"));
}

TEST_F(OnlineClockTest, ClockFollowsTheServerTimeWithTheBearerToken) {
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Boot();
  EXPECT_EQ(tracker->IsInitialized(), std::make_pair(true, true));
  EXPECT_EQ(tracker->CurrentDateTime(), DateTime::FromUnixSeconds(1790000000));
  ASSERT_TRUE(StepUntil([&] { return tracker->CurrentDateTime() >= DateTime::FromUnixSeconds(1800000000); }));
  EXPECT_EQ(tracker->CurrentDateTime(), DateTime::FromUnixSeconds(1800000000));

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].path, "/mobile/info");
  EXPECT_EQ(requests[1].Header("Authorization"), "Bearer 11111111-2222-3333-4444-555555555555");
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("11111111-2222"), std::string::npos) << e.text;
}

TEST_F(OnlineClockTest, BadServerAnswerFallsBackToTheDeviceClock) {
  struct Case {
    Engine::Net::LoopbackServer::Reply reply;
    bool parseError;
  };
  const std::string token = "11111111-2222-3333-4444-555555555555";
  const Case cases[] = {{{200, "not json"}, true},
                        {{200, "[1]"}, true},
                        {{500, "{}"}, false},
                        {{200, "{\"Authorization\": Bearer " + token + "}"}, true},
                        {{200, std::string(300000, '[') + std::string(300000, ']')}, true}};
  for (const Case& c : cases) {
    mobileReply = c.reply;
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Boot();
    log.Clear();
    ASSERT_TRUE(StepUntil([&] { return tracker->CurrentDateTime() < DateTime::FromUnixSeconds(1790000000); }))
        << c.reply.body;
    EXPECT_EQ(tracker->CurrentDateTime(), DeviceNow()) << "set in this very frame";
    EXPECT_EQ(log.Contains(LogLevel::Error, "Error parsing server response: "), c.parseError) << c.reply.body;
    for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("11111111-2222"), std::string::npos) << e.text;
    CloseGame();
    server.Stop();
    ASSERT_TRUE(server.Start());
    OrvantaSpace::OrvantaServerManager::SetHost(server.BaseUrl());
  }
}

TEST_F(OnlineClockTest, PlainHttpHostNeverReceivesTheToken) {
  OrvantaSpace::OrvantaServerManager::SetHost("http://time.example.com");
  Boot();  // offline: the start-up sync stays on the device clock
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Advance(1.1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The server-time host is not HTTPS; the request is not sent."));
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_LT((DeviceNow() - tracker->CurrentDateTime()).Duration(), TimeSpan::FromSeconds(1));
}

TEST_F(OnlineClockTest, ComingOnlineInitialisesAgainFromTheLastSave) {
  Boot();
  EXPECT_EQ(tracker->IsInitialized(), std::make_pair(true, false));
  Advance(1.5);
  int64_t saved = SavedTicks();
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(RunUntil([&] { return tracker->IsInitialized().second; }, 3.1));
  EXPECT_EQ(tracker->PreviousOnlineDateTime(), DateTime(saved));
  TimeSpan sinceServerTime = tracker->CurrentDateTime() - DateTime::FromUnixSeconds(1790000000);
  EXPECT_GE(sinceServerTime, TimeSpan::Zero());
  EXPECT_LE(sinceServerTime, TimeSpan::FromSeconds(1)) << "at most one tick of the clock on top";
}

// ---- Reachability ----

TEST_F(UserTimeTrackerTest, GoingOfflineAndBackRaisesEachChangeWithinThreeSeconds) {
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  InternetStatus status;
  std::vector<NetworkStatus> changes;
  int connected = 0;
  status.OnConnectionStatusChanged.Add([&](NetworkStatus s) { changes.push_back(s); });
  InternetStatus::OnConnected.Add([&] { ++connected; });
  status.OnServiceCreated();
  EXPECT_EQ(changes, (std::vector<NetworkStatus>{NetworkStatus::Connected, NetworkStatus::Connected}));
  EXPECT_EQ(connected, 1);

  changes.clear();
  connected = 0;
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_TRUE(RunUntil([&] { return !changes.empty(); }, 3.05));
  Network::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(RunUntil([&] { return changes.size() == 2; }, 3.05));
  Advance(6.0);
  EXPECT_EQ(changes, (std::vector<NetworkStatus>{NetworkStatus::NoInternet, NetworkStatus::Connected}));
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(status.GetNetworkStatus(), NetworkStatus::Connected);
}

}  // namespace
}  // namespace GameTimeTests
