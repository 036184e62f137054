#include <gtest/gtest.h>

#include "engine/devices/DeviceInfo.h"
#include "engine/devices/Devices.h"
#include "engine/devices/PublisherPlugin.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Engine::Devices;

namespace {
// Stands where the SDK's object "[Orvanta]" stands: records what native code sends it.
class Receiver : public Behaviour, public NativeMessageReceiver {
 public:
  // Any other method name is turned down with false and leaves no entry in received, so a message
  // sent under a wrong name shows up as a missing one.
  bool OnNativeMessage(const std::string& method, const std::string& argument) override {
    if (method != "GooleCMPCallback" && method != "TrackingPopupCallback") return false;
    received.push_back(method + "=" + argument);
    return true;
  }
  std::vector<std::string> received;
};
}  // namespace

class PublisherPluginTest : public TestSupport::WorldTest {
 protected:
  // The base set-up runs first here and the base tear-down runs last, so the reset and the
  // receiver's creation both happen while the fixture's world is up.
  void SetUp() override {
    WorldTest::SetUp();
    Devices::ResetForNewRun();
    receiver = GameObject::Create(PublisherPlugin::kCallbackObject)->AddComponent<Receiver>();
  }
  void TearDown() override {
    Devices::ResetForNewRun();
    WorldTest::TearDown();
  }
  JavaClass orvanta{PublisherPlugin::kJavaClass};
  Ptr<Receiver> receiver;
};

TEST_F(PublisherPluginTest, TheConsentAnswerArrivesAsSteered) {
  struct Case {
    const char* name;
    NativeAnswer answer;
    double wait;
    bool arrived;
  };
  // The waits bracket the delay: with an answer due after 2.0 s, 1.9 s must bring nothing and 2.1
  // s must bring the message. Even the immediate answer is checked only after 0.02 s of world
  // time.
  const Case cases[] = {
      {"at once", NativeAnswer::Succeed(), 0.02, true},
      {"before its delay", NativeAnswer::After(2.0), 1.9, false},
      {"after its delay", NativeAnswer::After(2.0), 2.1, true},
      {"never", NativeAnswer::Never(), 60.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second row ends at 1.9 s with its message still 0.1 s away. Without a reset it would
    // land during the third row's 2.1 s and be received there as a second message.
    Devices::ResetForNewRun();
    receiver->received.clear();
    PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", c.answer);
    orvanta.CallStatic("ShowGoogleCMPPopup");
    Advance(c.wait);
    EXPECT_EQ(receiver->received, c.arrived ? std::vector<std::string>{"GooleCMPCallback=Done"} : std::vector<std::string>{});
  }
  Devices::ResetForNewRun();
  // Failure differs from never answering: the exception leaves CallStatic itself, so no waiting is
  // needed. The call is still counted, and the count is 1 because the reset above dropped the
  // calls made in the loop.
  PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", NativeAnswer::Fail("no activity"));
  EXPECT_THROW(orvanta.CallStatic("ShowGoogleCMPPopup"), JavaException);
  EXPECT_EQ(PublisherPlugin::CallCount("ShowGoogleCMPPopup"), 1u);
}

TEST_F(PublisherPluginTest, TheAdvertisingIdLookupIsReportedThroughTheStaticFields) {
  EXPECT_FALSE(orvanta.GetStaticBool("CheckIdfa"));
  // The lookup takes 1.0 s. At 0.5 s CheckIdfa is true because it is still running; at 0.5 + 0.6 =
  // 1.1 s it is false again. It was also false before the call, so false alone does not tell a
  // finished lookup from one never started.
  PublisherPlugin::SetAnswer("determineAdvertisingInfo", NativeAnswer::After(1.0));
  PublisherPlugin::settings().advertisingId = "aaaa-bbbb";
  orvanta.CallStatic("determineAdvertisingInfo");
  Advance(0.5);
  EXPECT_TRUE(orvanta.GetStaticBool("CheckIdfa"));
  Advance(0.6);
  EXPECT_FALSE(orvanta.GetStaticBool("CheckIdfa"));
  EXPECT_EQ(orvanta.GetStaticString("IDFA"), "aaaa-bbbb");
  // Answers can be steered by field name as well as by method name, and a failing one makes the
  // read throw even though the field held a value a moment ago.
  PublisherPlugin::SetAnswer("IDFA", NativeAnswer::Fail());
  EXPECT_THROW(orvanta.GetStaticString("IDFA"), JavaException);
  EXPECT_THROW(orvanta.GetStaticBool("NoSuchField"), JavaException);
}

TEST_F(PublisherPluginTest, EventsAndInitAreRecordedWithoutTheTokenInTheCallLog) {
  std::vector<std::string> seen;
  // The listener refers to the local vector seen, so it has to be removed by its id before the
  // test returns.
  auto id = PublisherPlugin::OnEventReceived().Add(
      [&](const std::string& name, const std::string& context) { seen.push_back(name + ":" + context); });
  orvanta.CallStatic("Init", {std::string("secret-token"), std::string("game-1")});
  // The context value is itself JSON text held as a string, so one level of escaping comes off and
  // the listener hears {"a":1}.
  orvanta.CallStatic("SendEvent", {std::string("level_start"), std::string(R"({"level":3,"context":"{\"a\":1}"})"), std::string()});
  // A payload that does not parse is not dropped: the event is still reported, with an empty
  // context, and its third argument is kept as fps.
  orvanta.CallStatic("SendEvent", {std::string("broken"), std::string("{oops"), std::string("[1]")});
  PublisherPlugin::OnEventReceived().Remove(id);
  EXPECT_EQ(seen, (std::vector<std::string>{"level_start:{\"a\":1}", "broken:"}));
  ASSERT_EQ(PublisherPlugin::inits().size(), 1u);
  EXPECT_EQ(PublisherPlugin::inits()[0].appToken, "secret-token");
  EXPECT_EQ(PublisherPlugin::inits()[0].gameId, "game-1");
  EXPECT_EQ(orvanta.CallStaticString("getSessionId"), "session-1");
  // The token stays readable in inits(), as checked above, but no argument in the general call log
  // may contain it.
  for (const NativeCall& call : PublisherPlugin::calls())
    for (const JavaValue& arg : call.args) EXPECT_EQ(JavaValueText(arg).find("secret-token"), std::string::npos);
  EXPECT_EQ(PublisherPlugin::events()[1].fps, "[1]");
}

TEST_F(PublisherPluginTest, UnknownClassesAndMethodsFailAndResetForgetsEverything) {
  EXPECT_THROW(JavaClass("com.nowhere.Missing").CallStatic("x"), JavaException);
  EXPECT_THROW(orvanta.CallStatic("noSuchMethod"), JavaException);
  JavaClass wrapper(PublisherPlugin::kWrapperClass);
  // The key is recorded even though its value is empty.
  wrapper.CallStatic("crashlyticsCustomKey", {std::string("app_init"), std::string()});
  EXPECT_EQ(PublisherPlugin::crashKeys().count("app_init"), 1u);
  // These accessors return references to shared settings, so a plain assignment changes what later
  // calls see until the next reset.
  LocaleService::defaultLanguage() = "hi";
  EXPECT_EQ(JavaClass(LocaleService::kJavaClass).CallStaticString("getLanguage"), "hi");
  LocaleService::answer() = NativeAnswer::Fail();
  EXPECT_THROW(JavaClass(LocaleService::kJavaClass).CallStaticString("getLanguage"), JavaException);
  DeviceInfo::facts().systemLanguage = SystemLanguage::Polish;
  // The lines above have moved each of these states away from its default, so the checks below
  // cannot pass unless the reset restores it.
  Devices::ResetForNewRun();
  EXPECT_TRUE(PublisherPlugin::calls().empty());
  EXPECT_TRUE(PublisherPlugin::crashKeys().empty());
  EXPECT_EQ(LocaleService::defaultLanguage(), "en");
  EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}
