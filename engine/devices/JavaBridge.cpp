#include "engine/devices/JavaBridge.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/devices/Devices.h"

namespace Engine::Devices {

std::string JavaValueText(const JavaValue& value) {
  struct {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const { return std::to_string(d); }
    std::string operator()(const std::string& s) const { return s; }
  } visit;
  return std::visit(visit, value);
}

namespace {
std::map<std::string, std::shared_ptr<NativeClassSimulation>, std::less<>>& Classes() {
  static std::map<std::string, std::shared_ptr<NativeClassSimulation>, std::less<>> classes;
  return classes;
}

struct PendingMessage {
  std::string objectName;
  std::string method;
  std::string argument;
  double due = 0.0;
};
std::vector<PendingMessage>& Pending() {
  static std::vector<PendingMessage> pending;
  return pending;
}

double Realtime() {
  World* w = World::CurrentOrNull();
  return w ? w->time().realtimeSinceStartup : 0.0;
}
}  // namespace

void JavaBridge::Register(const std::string& className, std::shared_ptr<NativeClassSimulation> simulation) {
  Classes()[className] = std::move(simulation);
}

NativeClassSimulation* JavaBridge::Find(const std::string& className) {
  InstallBuiltInSimulations();
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second.get();
}

JavaValue JavaClass::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
  NativeClassSimulation* sim = JavaBridge::Find(className_);
  if (!sim) throw JavaException("java.lang.ClassNotFoundException: " + className_);
  return sim->CallStatic(method, args);
}

void JavaClass::CallStatic(const std::string& method, std::vector<JavaValue> args) const { Invoke(method, args); }

std::string JavaClass::CallStaticString(const std::string& method, std::vector<JavaValue> args) const {
  JavaValue v = Invoke(method, args);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

int64_t JavaClass::CallStaticLong(const std::string& method, std::vector<JavaValue> args) const {
  JavaValue v = Invoke(method, args);
  if (auto* n = std::get_if<int64_t>(&v)) return *n;
  return 0;
}

bool JavaClass::GetStaticBool(const std::string& field) const {
  NativeClassSimulation* sim = JavaBridge::Find(className_);
  if (!sim) throw JavaException("java.lang.ClassNotFoundException: " + className_);
  JavaValue v = sim->GetStatic(field);
  if (auto* b = std::get_if<bool>(&v)) return *b;
  throw JavaException("java.lang.NoSuchFieldError: " + field + " is not a boolean");
}

std::string JavaClass::GetStaticString(const std::string& field) const {
  NativeClassSimulation* sim = JavaBridge::Find(className_);
  if (!sim) throw JavaException("java.lang.ClassNotFoundException: " + className_);
  JavaValue v = sim->GetStatic(field);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (std::holds_alternative<std::monostate>(v)) return {};
  throw JavaException("java.lang.NoSuchFieldError: " + field + " is not a string");
}

void NativeMessages::Send(const std::string& objectName, const std::string& method, const std::string& argument,
                          double delaySeconds) {
  Pending().push_back({objectName, method, argument, Realtime() + std::max(0.0, delaySeconds)});
  // The current world delivers it; a message sent before any world exists waits for the first.
  if (World* w = World::CurrentOrNull()) w->System<NativeMessagePump>();
}

size_t NativeMessages::PendingCount() { return Pending().size(); }
void NativeMessages::Clear() { Pending().clear(); }

void NativeMessagePump::OnUpdate() {
  auto& pending = Pending();
  if (pending.empty()) return;
  const double now = world().time().realtimeSinceStartup;
  std::vector<PendingMessage> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const PendingMessage& m : due) {
    Ptr<GameObject> target = world().Find(m.objectName);
    bool handled = false;
    if (target) {
      for (auto& c : target->components()) {
        if (!c->IsAlive()) continue;
        if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(c.get()))
          handled = receiver->OnNativeMessage(m.method, m.argument) || handled;
      }
    }
    if (!handled) Log::Warning("SendMessage: object " + m.objectName + " does not receive " + m.method);
  }
}

}  // namespace Engine::Devices
