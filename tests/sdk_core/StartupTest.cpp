/*
 * Runs the SDK's start-up from Init() to initialized and checks what it stores, logs and sends.
 * The order matters: saved settings are read first, then the consent popup is waited for, then the
 * advertising id, and then the native session is opened. Tests prepare the store, the settings
 * file or the plugin's answers before the step that reads them. Restart() clears the SDK and the
 * plugin but keeps the store and data folder, so it stands for a second run on the same device.
 */
#include <climits>
#include <functional>

#include "SdkFixture.h"
#include "engine/devices/Devices.h"
#include "sdk/OrvantaConfig.h"

namespace SdkCore {

using Engine::Devices::NativeAnswer;

// Unlike the other fixtures built on SdkTest, this one does not start the SDK, so that a test can
// prepare its state first.
class Startup : public SdkTest {};

TEST_F(Startup, AFirstRunCountsOneStartStoresTheDeviceIdAndReportsTheStart) {
  const int64_t now = world->clock().UnixSeconds();
  ASSERT_TRUE(Start());
  EXPECT_EQ(store->GetInt("orvanta_game_start_count"), 1);
  // The time was read before start-up, which itself takes simulated time, so one second of
  // difference is allowed.
  EXPECT_NEAR(store->GetInt("orvanta_init_install_time"), now, 1);
  const std::string id = Engine::Devices::DeviceInfo::uniqueIdentifier();
  EXPECT_EQ(store->GetString("orvanta_deviceId"), id);
  EXPECT_EQ(OrvantaManager::deviceId, id);
  auto file = Engine::Files::ReadAllText(SettingsFile());
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"deviceId\":\"" + id + "\""), std::string::npos) << *file;
  EXPECT_TRUE(world->Find("[Orvanta]"));

  // The session, with the token and game id, before "initialized".
  ASSERT_EQ(PublisherPlugin::inits().size(), 1u);
  EXPECT_EQ(PublisherPlugin::inits()[0].appToken, kToken);
  EXPECT_EQ(PublisherPlugin::inits()[0].gameId, OrvantaConfig::gameId);
  EXPECT_EQ(OrvantaManager::sessionId, PublisherPlugin::sessionId());
  EXPECT_EQ(OrvantaManager::deviceIDFA, PublisherPlugin::settings().advertisingId);
  // The log keeps the crash keys in the order they were set, so it shows the order of the start-up
  // phases.
  std::vector<std::string> keys;
  for (const auto& [key, value] : PublisherPlugin::crashKeyLog()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"app_init", "remote_config_init", "adjust_init", "app_start"}));

  const auto start = Contexts("app_start");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0], "05-02-2025; Load time: " + std::to_string(OrvantaManager::startupMilliseconds) + "ms");
  EXPECT_EQ(Contexts("app_store"), std::vector<std::string>{"GooglePlay"});
  EXPECT_EQ(Contexts("fcm_token"), std::vector<std::string>{"fcm-simulated-token"});
  // Queued until initialized, so it follows on the next frame.
  EXPECT_TRUE(Contexts("ads_timing_config").empty());
  Step();
  EXPECT_EQ(Contexts("ads_timing_config"), std::vector<std::string>{"default"});
  EXPECT_TRUE(OrvantaSpace::OrvantaAds::adsSdkInitialized);
}

TEST_F(Startup, TheTokenAppearsInNoLogLineEventOrCallRecord) {
  // With debug on, the SDK writes its events to the log, which gives the search below something to
  // look through.
  OrvantaSpace::OrvantaRemoteConfig::debug = true;
  ASSERT_TRUE(Start());
  Orvanta::SendEvent("custom", "{}");
  Advance(1.0);
  // Proves that the event was logged. Without it the loops below would also pass on an empty log.
  EXPECT_TRUE(log.Contains("[Orvanta] custom, json: "));
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find(kToken), std::string::npos) << e.text;
  for (const auto& e : PublisherPlugin::events()) EXPECT_EQ(e.json.find(kToken), std::string::npos) << e.json;
  // Arguments are turned into text first, so that a token inside any kind of value is found.
  for (const auto& call : PublisherPlugin::calls())
    for (const auto& arg : call.args) EXPECT_EQ(Engine::Devices::JavaValueText(arg).find(kToken), std::string::npos);
}

TEST_F(Startup, ASecondInitDoesNothing) {
  ASSERT_TRUE(Start());
  Orvanta::Init();
  // Two frames give a second start-up time to show itself as another count, object or session.
  Step(2);
  EXPECT_EQ(store->GetInt("orvanta_game_start_count"), 1);
  EXPECT_EQ(world->FindObjectsOfType<OrvantaManager>().size(), 1u);
  EXPECT_EQ(PublisherPlugin::inits().size(), 1u);
}

TEST_F(Startup, TheSettingsFileRestoresTheIdentityOnlyWhenTheStoreLostIt) {
  // The store is still empty here, so the file's values win, and the device id is the file's and
  // not the one the device would give.
  ASSERT_TRUE(Engine::Files::WriteAllText(
      SettingsFile(), R"({"deviceId":"old-device","source":"ads","campaign":"summer","creative":"c","tracker":"t",)"
                      R"("externalDeviceId":"x","sourceAppId":"g","offlineTime":2.5,"level":7,"stage":3,)"
                      R"("trackingPopupShown":true,"registeredSKAD":false,"noads":true})"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(OrvantaManager::deviceId, "old-device");
  EXPECT_EQ(OrvantaManager::campaign, "summer");
  EXPECT_TRUE(OrvantaManager::noAds);
  EXPECT_EQ(store->GetInt("orvanta_level"), 7);
  EXPECT_EQ(store->GetInt("orvanta_trackingPopupShown"), 1);
  EXPECT_FLOAT_EQ(store->GetFloat("orvanta_offlineTime"), 2.5f);

  // The store kept its id: a file with another one changes nothing.
  ASSERT_TRUE(Engine::Files::WriteAllText(SettingsFile(), R"({"deviceId":"other","level":1})"));
  // The store now holds old-device, so the new file is not taken over: the level stays 7 although
  // the file says 1.
  Restart();
  ASSERT_TRUE(Start());
  EXPECT_EQ(OrvantaManager::deviceId, "old-device");
  EXPECT_EQ(store->GetInt("orvanta_level"), 7);
}

TEST_F(Startup, AnUnreadableSettingsFileIsLoggedAndTheStoreStands) {
  store->SetString("orvanta_source", "kept");
  ASSERT_TRUE(Engine::Files::WriteAllText(SettingsFile(), "{not json"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error loading settings from JSON: "));
  EXPECT_EQ(OrvantaManager::source, "kept");
  // Neither the file nor the store has an id, so it is made as on a first run, while the stored
  // source is kept.
  EXPECT_EQ(OrvantaManager::deviceId, Engine::Devices::DeviceInfo::uniqueIdentifier());
}

TEST_F(Startup, OldInstallKeysMoveAndTheInstallVersionKeepsTheFirstRunsWhileTheFieldTakesTheCurrent) {
  // These are the key names of an older form; start-up copies their values to the orvanta_ keys
  // and deletes them.
  store->SetInt("first_game_install_time", 1000);
  store->SetString("first_game_install_version", "0.9");
  ASSERT_TRUE(Start());
  EXPECT_EQ(store->GetInt("orvanta_init_install_time"), 1000);
  EXPECT_FALSE(store->HasKey("first_game_install_time"));
  EXPECT_FALSE(store->HasKey("first_game_install_version"));
  EXPECT_EQ(store->GetString("orvanta_init_app_version"), "0.9");
  EXPECT_EQ(OrvantaManager::firstGameInstallTime, 1000);
  // The stored key says 0.9, but the field holds the running version. Code that wants the version
  // of the first run must read the store.
  EXPECT_EQ(OrvantaManager::firstGameInstallAppVersion, Engine::Application::version());
}

TEST_F(Startup, TheGameStartCountSaturatesAndLogsAValueItCannotRead) {
  struct Case {
    const char* name;
    std::function<void()> saved;
    int32_t expected;
    bool logged;
  };
  const std::string key = "orvanta_game_start_count";
  // 41 becomes 42, and the largest integer stays as it is instead of wrapping to a negative. A
  // negative count, a text or a float is not converted, not even the text "12": the count starts
  // again at 1 with a warning.
  const Case cases[] = {
      {"none", [] {}, 1, false},
      {"ordinary", [&] { store->SetInt(key, 41); }, 42, false},
      {"at the largest integer", [&] { store->SetInt(key, INT32_MAX); }, INT32_MAX, false},
      {"wrapped earlier", [&] { store->SetInt(key, INT32_MIN); }, 1, true},
      {"a text", [&] { store->SetString(key, "12"); }, 1, true},
      {"a float", [&] { store->SetFloat(key, 3.0f); }, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key is deleted before the case writes its own value, so nothing of the last case is
    // left. The log is cleared afterwards, so only lines from the counting itself are checked.
    store->DeleteKey(key);
    c.saved();
    log.Clear();
    OrvantaManager::IncreaseGameStartSessionCount();
    // The default -1 matches no expected count, so a key that was not written fails the check.
    EXPECT_EQ(store->GetInt(key, -1), c.expected);
    EXPECT_EQ(OrvantaManager::gameStartCount, c.expected);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "The saved game start count is"), c.logged);
  }
}

TEST_F(Startup, TheConsentWaitHasNoTimeOut) {
  PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", NativeAnswer::Never());
  // Two simulated minutes pass without an answer and the SDK is still waiting.
  EXPECT_FALSE(Start(120.0));
  // The advertising id is asked for only after the consent, so no such call may have been made
  // yet.
  EXPECT_EQ(PublisherPlugin::CallCount("determineAdvertisingInfo"), 0u);
  // The player answers at last.
  Engine::Devices::NativeMessages::Send("[Orvanta]", "GooleCMPCallback", "Done");
  EXPECT_TRUE(RunUntil([] { return Orvanta::initialized(); }, 5.0));

  Restart();
  PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", NativeAnswer::After(3.0));
  Orvanta::Init();
  // The answer is due after 3 s, so 2.9 s falls just short of it and the next 2 s include it.
  Advance(2.9);
  EXPECT_FALSE(Orvanta::initialized());
  EXPECT_TRUE(RunUntil([] { return Orvanta::initialized(); }, 2.0));
  EXPECT_EQ(OrvantaManager::googleCMPPopupStatus, "Done");
}

TEST_F(Startup, TheAdvertisingIdFallsBackToZerosWhenItIsLateOrUnreadable) {
  const std::string zero = "00000000-0000-0000-0000-000000000000";
  struct Case {
    const char* name;
    const char* member;
    NativeAnswer answer;
    bool zeroId;
    const char* logged;
  };
  // Two seconds lie within the 5 s the SDK waits, so the real id is used. With no answer, or an id
  // that cannot be read, the zero id takes its place. A failing status call is logged but leaves
  // the id alone.
  const Case cases[] = {
      {"answers after 2 s", "determineAdvertisingInfo", NativeAnswer::After(2.0), false, nullptr},
      {"never answers", "determineAdvertisingInfo", NativeAnswer::Never(), true, "did not arrive within 5 s"},
      {"id unreadable", "IDFA", NativeAnswer::Fail("java.lang.IllegalStateException: no id"), true, "no id"},
      {"status unreadable", "CheckIdfa", NativeAnswer::Fail("java.lang.IllegalStateException: busy"), false, "busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarting also puts the plugin's answers back to their defaults, so the new answer has to
    // be set after it. The last case relies on this, since it expects a real id again.
    Restart();
    log.Clear();
    PublisherPlugin::SetAnswer(c.member, c.answer);
    // Ten seconds leave room for the full 5 s wait of the case that never answers.
    ASSERT_TRUE(Start(10.0));
    EXPECT_EQ(OrvantaManager::deviceIDFA, c.zeroId ? zero : PublisherPlugin::settings().advertisingId);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

// Ids longer than a platform makes are refused with a line: the device id is made afresh, as on
// a first run, and the advertising id is the zero id. In the configuration request's address
// either made every request fail.
TEST_F(Startup, IdsLongerThanThePlatformsFormsAreReplaced) {
  const std::string zero = "00000000-0000-0000-0000-000000000000";
  const std::string uuid = "6d1f9a2e-3b7c-4e58-9a0d-2c4b8e7f1a35";
  struct Case {
    const char* name;
    std::string savedDeviceId, advertisingId;
    bool freshDeviceId, zeroAdvertisingId;
    const char* logged;
  };
  // 36 characters is the longest form accepted: a uuid passes and one more character is refused.
  // Shorter ids such as the 16 characters of an Android id pass too. The shifts give the sizes
  // named in the messages: 10 times 1048576 is 10485760, and 100 times 1024 is 102400.
  const Case cases[] = {
      {"the longest forms", uuid, uuid, false, false, nullptr},
      {"an Android id", "9774d56d682e549c", uuid, false, false, nullptr},
      {"a tampered device id", std::string(10u << 20, 'd'), uuid, true, false,
       "the saved device id is 10485760 characters long, longer than any device id (36); a fresh one is made"},
      {"one character too many", uuid + "0", uuid, true, false, "the saved device id is 37 characters long"},
      {"a 100 KB advertising id", uuid, std::string(100u << 10, 'a'), false, true,
       "the advertising id is 102400 characters long, longer than an advertising id (36); using the zero id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    log.Clear();
    // The store outlives the restart, so each case overwrites the id left by the one before. Both
    // ids must be in place before Start(), which reads them.
    store->SetString("orvanta_deviceId", c.savedDeviceId);
    PublisherPlugin::settings().advertisingId = c.advertisingId;
    ASSERT_TRUE(Start());
    const std::string expectedDeviceId = c.freshDeviceId ? Engine::Devices::DeviceInfo::uniqueIdentifier() : c.savedDeviceId;
    // Compared inside EXPECT_TRUE so that a failure prints only the length. EXPECT_EQ would print
    // both texts, one of which may be ten million characters long.
    EXPECT_TRUE(OrvantaManager::deviceId == expectedDeviceId) << OrvantaManager::deviceId.size() << " characters";
    EXPECT_TRUE(store->GetString("orvanta_deviceId") == expectedDeviceId);
    EXPECT_EQ(OrvantaManager::deviceIDFA, c.zeroAdvertisingId ? zero : c.advertisingId);
    // A case without an expected message must have no line about length at all.
    EXPECT_TRUE(c.logged ? log.Contains(Engine::LogLevel::Warning, c.logged) : !log.Contains("characters long"));
  }
}

TEST_F(Startup, ANativeCallThatFailsDuringStartUpIsLoggedAndStartUpStillEnds) {
  PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", NativeAnswer::Fail("java.lang.RuntimeException: no activity"));
  Orvanta::Init();
  // Without a popup the consent cannot arrive; the plugin reports it later all the same.
  Engine::Devices::NativeMessages::Send("[Orvanta]", "GooleCMPCallback", "Done");
  // The native session is opened only while the frames below run, after the consent, so this
  // answer is still set in time.
  PublisherPlugin::SetAnswer("Init", NativeAnswer::Fail("java.lang.RuntimeException: no session"));
  // Both native calls failed, and start-up must finish all the same.
  EXPECT_TRUE(RunUntil([] { return Orvanta::initialized(); }, 5.0));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Orvanta: native ShowGoogleCMPPopup failed: "));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Orvanta: native Init failed: "));
}

TEST_F(Startup, NativeMessagesReachTheirCallbacks) {
  ASSERT_TRUE(Start());
  PublisherPlugin::ReportTrackingStatus("authorized");
  PublisherPlugin::ReportPushToken("ios-token");
  // The callbacks' results are read after one frame.
  Step();
  EXPECT_EQ(OrvantaManager::trackingPopupStatus, "authorized");
  EXPECT_EQ(OrvantaManager::FCMTokenFromIos, "ios-token");
}

TEST_F(Startup, ResetForNewRunReturnsTheSdkAndTheDevicesToAFreshProcess) {
  ASSERT_TRUE(Start());
  // State is changed in the SDK and in the simulated device first, so the checks below can tell a
  // real reset from values that were never touched.
  Orvanta::NoAds();
  Engine::Devices::DeviceInfo::facts().model = "Other";
  Orvanta::ResetForNewRun();
  EXPECT_FALSE(Orvanta::initialized());
  EXPECT_FALSE(OrvantaManager::initStarted);
  // This is the value in memory. The stored one is a separate matter: after a restart on the same
  // store, start-up turns no-ads on again.
  EXPECT_FALSE(Orvanta::noAds());
  EXPECT_TRUE(OrvantaManager::deviceId.empty());
  EXPECT_FALSE(OrvantaSpace::OrvantaRemoteConfig::initialized);
  EXPECT_FALSE(OrvantaSpace::OrvantaAds::adsSdkInitialized);
  EXPECT_TRUE(PublisherPlugin::events().empty());
  EXPECT_EQ(Engine::Devices::DeviceInfo::model(), "Simulated Phone");
}

}  // namespace SdkCore
