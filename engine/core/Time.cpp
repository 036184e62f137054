#include "engine/core/Time.h"

#include <string>
#include <utility>

#include "engine/core/World.h"

namespace Engine {

#ifndef BT_APPLICATION_VERSION
#error "BT_APPLICATION_VERSION is set by the build from the project version"
#endif

namespace {
TimeState& T() { return World::Current().time(); }
std::string& VersionText() {
  static std::string version = BT_APPLICATION_VERSION;
  return version;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0.0f) T().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
int Time::frameCount() { return static_cast<int>(T().frameCount); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

int Application::targetFrameRate() { return T().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
int Application::vSyncCount() { return T().vSyncCount; }
void Application::SetVSyncCount(int count) { T().vSyncCount = count; }
bool Application::isPaused() { return World::Current().paused(); }
bool Application::isFocused() { return World::Current().focused(); }
bool Application::multiTouchEnabled() { return World::Current().multiTouchEnabled; }
void Application::SetMultiTouchEnabled(bool enabled) { World::Current().multiTouchEnabled = enabled; }
const std::string& Application::version() { return VersionText(); }
void Application::SetVersion(std::string version) { VersionText() = std::move(version); }
const char* Application::buildVersion() { return BT_APPLICATION_VERSION; }

}  // namespace Engine
