#pragma once
// The publisher's native plugin behind the Java bridge, simulated: its three classes with every
// method the SDK calls, the static fields "CheckIdfa" and "IDFA", and its messages back by method
// name to the object "[Orvanta]". Each member answers as steered (NativeAnswer, by member name),
// and every call is recorded. The app token handed to "Init" is kept apart, for tests only: it
// never enters the call log or the events.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

class PublisherPlugin {
 public:
  static constexpr const char* kJavaClass = "com.Orvanta.OrvantaJava";
  static constexpr const char* kWrapperClass = "com.firebase.wrapper.FirebaseJavaWrapper";
  static constexpr const char* kActivityClass = "com.Orvanta.OrvantaActivity";
  static constexpr const char* kCallbackObject = "[Orvanta]";

  // What the plugin answers.
  struct Settings {
    std::string advertisingId = "6d1f9a2e-3b7c-4e58-9a0d-2c4b8e7f1a35";
    std::string installStore = "GooglePlay";
    std::string pushToken = "fcm-simulated-token";
    // What the consent popup reports once answered.
    std::string consentStatus = "Done";
    // Unix seconds of the native application's start; unset: the UTC clock at the plugin's first use.
    std::optional<int64_t> applicationStartTimestamp;
  };
  static Settings& settings();

  // Steering by member name ("ShowGoogleCMPPopup", "determineAdvertisingInfo", "CheckIdfa", …).
  static void SetAnswer(const std::string& member, NativeAnswer answer);
  static NativeAnswer AnswerFor(const std::string& member);

  struct ReceivedEvent {
    std::string name;
    std::string json;
    std::string fps;
    // The record's "context" member (empty when the record does not parse).
    std::string context;
  };
  struct InitArguments {
    std::string appToken;
    std::string gameId;
  };

  static const std::vector<NativeCall>& calls();
  static size_t CallCount(const std::string& member);
  static const std::vector<ReceivedEvent>& events();
  // Events of that name, in order.
  static std::vector<ReceivedEvent> EventsNamed(const std::string& name);
  static const std::vector<InitArguments>& inits();
  // Crash-report keys in the order set, and each key's last value.
  static const std::vector<std::pair<std::string, std::string>>& crashKeyLog();
  static const std::map<std::string, std::string>& crashKeys();
  static const std::string& sessionId();

  // Every event "SendEvent" receives: its name and the record's context.
  static Event<const std::string&, const std::string&>& OnEventReceived();

  // The plugin reporting on its own: the tracking popup's status and a push token.
  static void ReportTrackingStatus(const std::string& status);
  static void ReportPushToken(const std::string& token);

  // A fresh process's plugin; the subscribers of OnEventReceived stay.
  static void Reset();
};

}  // namespace Engine::Devices
