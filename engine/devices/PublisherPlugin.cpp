/*
 * Plays the publisher plugin's three Java classes and keeps what they were asked in one
 * process-wide state. A bridge call lands in the handler of its class, which as a rule runs Enter
 * first to log the call and raise a steered failure, then changes the state or returns a setting.
 * Messages back leave through Answer or the Report methods by way of NativeMessages. The static
 * methods of PublisherPlugin steer and read the same state, and InstallPublisherPluginSimulation
 * has to register the handlers before the bridge can reach them.
 */
#include "engine/devices/PublisherPlugin.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/devices/PackageManager.h"

namespace Engine::Devices {

namespace {

struct State {
  PublisherPlugin::Settings settings;
  std::map<std::string, NativeAnswer, std::less<>> answers;
  std::vector<NativeCall> calls;
  std::vector<PublisherPlugin::ReceivedEvent> events;
  std::vector<PublisherPlugin::InitArguments> inits;
  std::vector<std::pair<std::string, std::string>> crashKeyLog;
  std::map<std::string, std::string> crashKeys;
  std::string sessionId;
  int sessions = 0;
  // The advertising-id lookup: not asked, running until a real time, or never ending.
  bool idfaLookupStarted = false;
  // Empty while idfaLookupStarted is true means that the lookup does not end.
  std::optional<double> idfaLookupEnds;
  // Set by the first call that goes through Enter and kept until Reset.
  std::optional<int64_t> firstUseUnixSeconds;
};

State& S() {
  static State state;
  return state;
}

// Gives 0.0 without a current world, so calls can be logged outside one.
double Realtime() {
  World* w = World::CurrentOrNull();
  return w ? w->time().realtimeSinceStartup : 0.0;
}

// Returns a reference, so the fallback has to be a static string; a temporary would dangle. An
// argument that is missing or not a text counts as empty.
const std::string& Text(const std::vector<JavaValue>& args, size_t i) {
  static const std::string kEmpty;
  if (i >= args.size()) return kEmpty;
  const auto* s = std::get_if<std::string>(&args[i]);
  return s ? *s : kEmpty;
}

// Records the call and raises the steered failure; returns the steered answer otherwise.
NativeAnswer Enter(const char* className, const std::string& member, std::vector<JavaValue> logged) {
  State& s = S();
  // Without a world this becomes 0, which still counts as set, so a world that appears later does
  // not change it.
  if (!s.firstUseUnixSeconds) {
    World* w = World::CurrentOrNull();
    s.firstUseUnixSeconds = w ? w->clock().UnixSeconds() : 0;
  }
  World* w = World::CurrentOrNull();
  // Logged before the answer is looked up, so a call that fails is in calls() and CallCount too.
  s.calls.push_back({className, member, std::move(logged), Realtime(), w ? w->time().frameCount : 0});
  NativeAnswer answer = PublisherPlugin::AnswerFor(member);
  // Only Fail takes effect here. Delay and Never pass through and matter just to callers that use
  // the returned answer.
  if (answer.mode == NativeAnswer::Mode::Fail) throw JavaException(answer.error);
  return answer;
}

[[noreturn]] void NoSuchMethod(const char* className, const std::string& member) {
  throw JavaException(std::string("java.lang.NoSuchMethodError: ") + className + "." + member);
}

// Sends a message back as steered: at once (next update), after the delay, or never.
void Answer(const NativeAnswer& answer, const std::string& method, const std::string& argument) {
  if (answer.mode == NativeAnswer::Mode::Never) return;
  const double delay = answer.mode == NativeAnswer::Mode::Delay ? answer.delaySeconds : 0.0;
  NativeMessages::Send(PublisherPlugin::kCallbackObject, method, argument, delay);
}

class OrvantaJavaSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    const char* cls = PublisherPlugin::kJavaClass;
    State& s = S();
    if (method == "Init") {
      // The token stays out of the call log.
      Enter(cls, method, {std::string("<app token>"), Text(args, 1)});
      // A steered failure has thrown by now, so inits() holds only accepted calls and a failed
      // Init keeps the session id as it was.
      s.inits.push_back({Text(args, 0), Text(args, 1)});
      // The counter is raised before use: the first Init after a reset gives "session-1", the
      // second "session-2".
      s.sessionId = "session-" + std::to_string(++s.sessions);
      return {};
    }
    if (method == "SendEvent") {
      Enter(cls, method, args);
      PublisherPlugin::ReceivedEvent e{Text(args, 0), Text(args, 1), Text(args, 2), {}};
      std::string why;
      Json::Value record;
      // A record that does not parse, is no object or has no text "context" is still received,
      // with the context left empty.
      if (Json::TryParse(e.json, record, why) && record.is_object()) {
        auto it = record.find("context");
        if (it != record.end() && it->is_string()) e.context = it->get<std::string>();
      }
      // Stored before the subscribers run, so one that reads events() already finds this event
      // there.
      s.events.push_back(e);
      PublisherPlugin::OnEventReceived().Invoke(e.name, e.context);
      return {};
    }
    if (method == "getSessionId") {
      Enter(cls, method, args);
      // Empty until the first successful Init.
      return s.sessionId;
    }
    if (method == "getInstallStore") {
      Enter(cls, method, args);
      return s.settings.installStore;
    }
    if (method == "ShowGoogleCMPPopup") {
      NativeAnswer a = Enter(cls, method, args);
      // The call itself returns nothing; the consent status arrives as a message, or not at all
      // when steered to Never.
      Answer(a, "GooleCMPCallback", s.settings.consentStatus);
      return {};
    }
    if (method == "determineAdvertisingInfo") {
      NativeAnswer a = Enter(cls, method, args);
      // Set only after Enter, so a steered failure leaves "CheckIdfa" as it was.
      s.idfaLookupStarted = true;
      // Never has to clear the end time of an earlier lookup, or "CheckIdfa" would turn false once
      // that time had passed.
      if (a.mode == NativeAnswer::Mode::Never)
        s.idfaLookupEnds.reset();
      else
        s.idfaLookupEnds = Realtime() + (a.mode == NativeAnswer::Mode::Delay ? a.delaySeconds : 0.0);
      return {};
    }
    if (method == "initializeFB" || method == "showRatePopup") {
      Enter(cls, method, args);
      return {};
    }
    NoSuchMethod(cls, method);
  }

  JavaValue GetStatic(const std::string& field) override {
    const char* cls = PublisherPlugin::kJavaClass;
    State& s = S();
    if (field == "CheckIdfa") {
      Enter(cls, field, {});
      // True while the lookup runs. Started at real time 10.0 with a delay of 2 seconds, it is
      // true until 12.0 and false from then on; with Succeed the end is the start, so it is false
      // at once.
      return s.idfaLookupStarted && (!s.idfaLookupEnds || Realtime() < *s.idfaLookupEnds);
    }
    if (field == "IDFA") {
      Enter(cls, field, {});
      return s.settings.advertisingId;
    }
    throw JavaException(std::string("java.lang.NoSuchFieldError: ") + cls + "." + field);
  }
};

class WrapperSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    const char* cls = PublisherPlugin::kWrapperClass;
    State& s = S();
    if (method == "crashlyticsCustomKey") {
      Enter(cls, method, args);
      // The log keeps each setting, the map only the last one: a key set to "1" and then to "2"
      // gives two log entries and one map entry.
      s.crashKeyLog.emplace_back(Text(args, 0), Text(args, 1));
      s.crashKeys[Text(args, 0)] = Text(args, 1);
      return {};
    }
    if (method == "getFcmTokeForOrvantaAnalytic") {
      Enter(cls, method, args);
      return s.settings.pushToken;
    }
    if (method == "firebaseNotifications" || method == "firebaseLevelEnd" || method == "firebaseAdRevenue") {
      Enter(cls, method, args);
      return {};
    }
    NoSuchMethod(cls, method);
  }
  JavaValue GetStatic(const std::string& field) override {
    throw JavaException(std::string("java.lang.NoSuchFieldError: ") + PublisherPlugin::kWrapperClass + "." + field);
  }
};

class ActivitySim final : public NativeClassSimulation {
 public:
  // "getPackageManager" does not go through Enter, so it is neither logged nor steerable and does
  // not count as the plugin's first use.
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    const char* cls = PublisherPlugin::kActivityClass;
    if (method == "getApplicationStartTimestamp") {
      Enter(cls, method, args);
      State& s = S();
      // A configured start wins; otherwise the first use counts, which the Enter above has set at
      // the latest.
      return s.settings.applicationStartTimestamp.value_or(s.firstUseUnixSeconds.value_or(0));
    }
    // The activity's package manager, named by its class behind the bridge.
    if (method == "getPackageManager") return std::string(PackageManager::kJavaClass);
    NoSuchMethod(cls, method);
  }
  JavaValue GetStatic(const std::string& field) override {
    throw JavaException(std::string("java.lang.NoSuchFieldError: ") + PublisherPlugin::kActivityClass + "." + field);
  }
};

}  // namespace

void InstallPublisherPluginSimulation() {
  JavaBridge::Register(PublisherPlugin::kJavaClass, std::make_shared<OrvantaJavaSim>());
  JavaBridge::Register(PublisherPlugin::kWrapperClass, std::make_shared<WrapperSim>());
  JavaBridge::Register(PublisherPlugin::kActivityClass, std::make_shared<ActivitySim>());
}

// Gives direct write access. The reference stays valid across Reset, which assigns over the same
// object.
PublisherPlugin::Settings& PublisherPlugin::settings() { return S().settings; }

void PublisherPlugin::SetAnswer(const std::string& member, NativeAnswer answer) { S().answers[member] = std::move(answer); }

// A member without a steered answer succeeds. The lookup goes by member name alone, so equal names
// in two of the classes share one answer.
NativeAnswer PublisherPlugin::AnswerFor(const std::string& member) {
  auto it = S().answers.find(member);
  return it == S().answers.end() ? NativeAnswer::Succeed() : it->second;
}

const std::vector<NativeCall>& PublisherPlugin::calls() { return S().calls; }

size_t PublisherPlugin::CallCount(const std::string& member) {
  const auto& calls = S().calls;
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const NativeCall& c) { return c.member == member; }));
}

const std::vector<PublisherPlugin::ReceivedEvent>& PublisherPlugin::events() { return S().events; }

// Returns copies, so the result is unaffected by later events or a Reset.
std::vector<PublisherPlugin::ReceivedEvent> PublisherPlugin::EventsNamed(const std::string& name) {
  std::vector<ReceivedEvent> out;
  for (const auto& e : S().events)
    if (e.name == name) out.push_back(e);
  return out;
}

const std::vector<PublisherPlugin::InitArguments>& PublisherPlugin::inits() { return S().inits; }
const std::vector<std::pair<std::string, std::string>>& PublisherPlugin::crashKeyLog() { return S().crashKeyLog; }
const std::map<std::string, std::string>& PublisherPlugin::crashKeys() { return S().crashKeys; }
const std::string& PublisherPlugin::sessionId() { return S().sessionId; }

// The event lives outside State, which is why Reset does not drop its subscribers.
Event<const std::string&, const std::string&>& PublisherPlugin::OnEventReceived() {
  static Event<const std::string&, const std::string&> event;
  return event;
}

// Sent directly, without a look at the steered answers and without an entry in the call log.
void PublisherPlugin::ReportTrackingStatus(const std::string& status) {
  NativeMessages::Send(kCallbackObject, "TrackingPopupCallback", status);
}

void PublisherPlugin::ReportPushToken(const std::string& token) {
  NativeMessages::Send(kCallbackObject, "GetFcmTokenFromIos", token);
}

// Settings return to their defaults, steered answers vanish and the session counter starts again
// from 0.
void PublisherPlugin::Reset() { S() = State{}; }

}  // namespace Engine::Devices
