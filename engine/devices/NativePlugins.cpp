/*
 * Plays the Java side of two plugins: handlers registered with the bridge answer its static calls,
 * record them in one process-wide state and raise a JavaException when steered to fail. The static
 * methods of AppCatalogPlugin and RatePlugin read, steer and clear that same state.
 * InstallNativePluginSimulations has to register the handlers before calls through the bridge can
 * reach them.
 */
#include "engine/devices/NativePlugins.h"

#include <memory>

namespace Engine::Devices {

namespace {
struct State {
  std::vector<AppCatalogPlugin::Opening> openings;
  NativeAnswer catalogAnswer;
  int rateCalls = 0;
  NativeAnswer rateAnswer;
};
State& S() {
  static State state;
  return state;
}

// A missing argument gives an empty text instead of a read past the end, so a short argument list
// is still recorded.
std::string TextAt(const std::vector<JavaValue>& args, size_t index) {
  return index < args.size() ? JavaValueText(args[index]) : std::string();
}

[[noreturn]] void NoSuch(const char* kind, const char* cls, const std::string& member) {
  throw JavaException(std::string("java.lang.NoSuch") + kind + "Error: " + cls + "." + member);
}

class AppCatalogSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    if (method != "Call") NoSuch("Method", AppCatalogPlugin::kJavaClass, method);
    // The failure is raised before the recording, so a failed call adds no opening.
    if (S().catalogAnswer.mode == NativeAnswer::Mode::Fail) throw JavaException(S().catalogAnswer.error);
    S().openings.push_back({TextAt(args, 0), TextAt(args, 1), TextAt(args, 2)});
    return {};
  }
  JavaValue GetStatic(const std::string& field) override { NoSuch("Field", AppCatalogPlugin::kJavaClass, field); }
};

class RateSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& /*args*/) override {
    if (method != "showRatePopup") NoSuch("Method", RatePlugin::kJavaClass, method);
    if (S().rateAnswer.mode == NativeAnswer::Mode::Fail) throw JavaException(S().rateAnswer.error);
    // Reached only when the answer is not Fail, so calls() leaves failed requests out.
    ++S().rateCalls;
    return {};
  }
  JavaValue GetStatic(const std::string& field) override { NoSuch("Field", RatePlugin::kJavaClass, field); }
};
}  // namespace

const std::vector<AppCatalogPlugin::Opening>& AppCatalogPlugin::openings() { return S().openings; }
void AppCatalogPlugin::SetAnswer(NativeAnswer answer) { S().catalogAnswer = std::move(answer); }
// Clears the catalog's half of the shared state; the rate dialog's count and answer stay.
void AppCatalogPlugin::Reset() {
  S().openings.clear();
  S().catalogAnswer = NativeAnswer::Succeed();
}

int RatePlugin::calls() { return S().rateCalls; }
void RatePlugin::SetAnswer(NativeAnswer answer) { S().rateAnswer = std::move(answer); }
void RatePlugin::Reset() {
  S().rateCalls = 0;
  S().rateAnswer = NativeAnswer::Succeed();
}

void InstallNativePluginSimulations() {
  JavaBridge::Register(AppCatalogPlugin::kJavaClass, std::make_shared<AppCatalogSim>());
  JavaBridge::Register(RatePlugin::kJavaClass, std::make_shared<RateSim>());
}

}  // namespace Engine::Devices
