#pragma once
// The phone platform's Java bridge, headless: native classes are simulations registered by their
// Java class name, reached through `JavaClass` handles by method and static-field name, and native
// code answers the application by sending a message (method name, one text) to a scene object by
// name. Every simulation can be steered per method: answer at once (the default), fail, answer
// after some real seconds, or never answer; and each records what it was asked.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace Engine::Devices {

// A value crossing the bridge: nothing, a boolean, a 64-bit integer, a double or a text.
using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
std::string JavaValueText(const JavaValue& value);

// What a native call raises when it fails (the Java exception, as the bridge reports it).
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How one simulated method answers. Results that a call returns at once (a session id, a store
// name) come at once for Delay and Never too; the two apply to answers that arrive later (messages
// back, a lookup that a static field reports as finished).
struct NativeAnswer {
  enum class Mode { Succeed, Fail, Delay, Never };
  Mode mode = Mode::Succeed;
  double delaySeconds = 0.0;
  std::string error = "java.lang.RuntimeException: simulated failure";

  static NativeAnswer Succeed() { return {}; }
  static NativeAnswer Fail(std::string error = "java.lang.RuntimeException: simulated failure") {
    return {Mode::Fail, 0.0, std::move(error)};
  }
  static NativeAnswer After(double seconds) { return {Mode::Delay, seconds, {}}; }
  static NativeAnswer Never() { return {Mode::Never, 0.0, {}}; }
};

// One call as a simulation received it. Arguments a simulation must not keep in its general log
// (a secret) are left out of it; the simulation keeps them apart for tests.
struct NativeCall {
  std::string className;
  std::string member;
  std::vector<JavaValue> args;
  double realtime = 0.0;
  int64_t frame = 0;
};

// A simulated native class. Unknown members raise JavaException, as on the device.
class NativeClassSimulation {
 public:
  virtual ~NativeClassSimulation() = default;
  virtual JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) = 0;
  virtual JavaValue GetStatic(const std::string& field) = 0;
};

namespace JavaBridge {
// Installs the simulation behind `className` (replacing any); the built-in simulations install
// themselves on first use.
void Register(const std::string& className, std::shared_ptr<NativeClassSimulation> simulation);
NativeClassSimulation* Find(const std::string& className);
}  // namespace JavaBridge

// A handle on a native class, as the SDK holds one per class.
class JavaClass {
 public:
  explicit JavaClass(std::string className) : className_(std::move(className)) {}
  const std::string& className() const { return className_; }

  void CallStatic(const std::string& method, std::vector<JavaValue> args = {}) const;
  std::string CallStaticString(const std::string& method, std::vector<JavaValue> args = {}) const;
  int64_t CallStaticLong(const std::string& method, std::vector<JavaValue> args = {}) const;
  bool GetStaticBool(const std::string& field) const;
  std::string GetStaticString(const std::string& field) const;

 private:
  JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args) const;
  std::string className_;
};

// A component that receives messages from native code by method name.
class NativeMessageReceiver {
 public:
  virtual ~NativeMessageReceiver() = default;
  // True when the component has a method of that name.
  virtual bool OnNativeMessage(const std::string& method, const std::string& argument) = 0;
};

// Messages from native code to the application, delivered on the main thread during a frame's
// update, once their real-time delay has passed, to the active object of that name.
namespace NativeMessages {
void Send(const std::string& objectName, const std::string& method, const std::string& argument,
          double delaySeconds = 0.0);
size_t PendingCount();
void Clear();
}  // namespace NativeMessages

// The per-world delivery of native messages.
class NativeMessagePump : public WorldSystem {
 public:
  void OnUpdate() override;
};

}  // namespace Engine::Devices
