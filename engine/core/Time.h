#pragma once
// Frame time and the world's clocks. Time accumulates in double precision so long headless runs
// stay exact; the accessors give the single-precision values game code computes with.
#include <cmath>
#include <cstdint>
#include <string>

namespace Engine {

struct TimeState {
  double time = 0.0;                   // scaled seconds since start
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;   // the real-time clock: runs while time scale is 0
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static bool inFixedTimeStep();
};

// Quality-of-frame settings the game sets; recorded, since headless frames use a fixed step.
class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static bool isPaused();
  static bool isFocused();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // The running build's version text ("1.0.3"), the build's project version unless set; saved
  // data records it so a new build can be told from an old one. Process-wide: tests set it and
  // put back `buildVersion()`.
  static const std::string& version();
  static void SetVersion(std::string version);
  static const char* buildVersion();
};

// 100-nanosecond ticks since 0001-01-01, the date unit of saved data.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The UTC and local clocks the world owns. Headless they advance with frames (by the unscaled
// step) unless frozen; tests and the runner set, freeze and jump them.
class Clock {
 public:
  int64_t UtcNowTicks() const { return baseTicks_ + static_cast<int64_t>(std::llround(elapsed_ * kTicksPerSecond)); }
  int64_t LocalNowTicks() const { return UtcNowTicks() + localOffsetTicks_; }
  int64_t UnixSeconds() const { return (UtcNowTicks() - kUnixEpochTicks) / kTicksPerSecond; }
  void SetUtcNowTicks(int64_t ticks) {
    baseTicks_ = ticks;
    elapsed_ = 0.0;
  }
  void SetUnixSeconds(int64_t seconds) { SetUtcNowTicks(kUnixEpochTicks + seconds * kTicksPerSecond); }
  void SetLocalOffsetSeconds(int64_t seconds) { localOffsetTicks_ = seconds * kTicksPerSecond; }
  void Jump(double seconds) { elapsed_ += seconds; }
  void Freeze(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }
  void Advance(double seconds) {
    if (!frozen_) elapsed_ += seconds;
  }

 private:
  // Frames add fractions of a second; summing them in double and rounding once keeps whole
  // seconds exact over long runs.
  int64_t baseTicks_ = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond;  // 2026-01-01
  double elapsed_ = 0.0;
  int64_t localOffsetTicks_ = 0;
  bool frozen_ = false;
};

}  // namespace Engine
