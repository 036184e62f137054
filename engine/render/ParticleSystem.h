#pragma once
// A particle effect as timing: emission over its duration (after a start delay, repeating when
// looping), particles that live `startLifetime` seconds, and the play / stop / pause / clear states.
// It plays while it emits or has live particles from a natural end; a Stop ends playing at once,
// while the particles already emitted live out their lifetime (unless cleared).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    // The colour new particles are born with.
    Color startColor = Color::white();
    // With constant values the multipliers are the values themselves.
    float startDelayMultiplier() const { return startDelay; }
    void SetStartDelayMultiplier(float v) { startDelay = v; }
    float startLifetimeMultiplier() const { return startLifetime; }
    void SetStartLifetimeMultiplier(float v) { startLifetime = v; }
  };
  struct Burst {
    float time = 0.0f;
    int count = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
  };

  MainModule main;
  EmissionModule emission;

  // Children are the particle systems of active descendants.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds particles at once (up to maxParticles), playing or not.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  // Playing, or particles still alive.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle (0 during the start delay).
  float time() const { return static_cast<float>(time_); }
  // Seconds since the last Play from a stop, start delay included.
  float totalTime() const { return static_cast<float>(totalTime_); }

  // The render system calls it once a frame.
  void AdvanceSimulation(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void PlaySelf();
  void Spawn(int count);

  State state_ = State::Stopped;
  bool emitting_ = false;
  double delayLeft_ = 0.0;
  double time_ = 0.0;
  double totalTime_ = 0.0;
  double emitCarry_ = 0.0;
  std::vector<double> particles_;  // remaining life of each particle
  std::vector<bool> burstDone_;
};

}  // namespace Engine
