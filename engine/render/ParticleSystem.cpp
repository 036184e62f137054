/*
 * Runs the timing of particle effects, with each particle held as just its remaining life in
 * seconds. The play controls set the state of one system, or of a whole subtree through ForTree.
 * AdvanceSimulation then ages the particles, uses up the start delay, spawns from the rate and the
 * bursts, and stops the system once emission has ended and no particle is left. Enabling and
 * disabling add and remove it from the render system's list, through which it is advanced.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Self first, then descendants depth first; the list is taken before any call changes it.
  auto all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
  for (auto& p : all) {
    if (!p) continue;
    // The system the call was made on is handled even when its own object is inactive.
    if (p.get() != this && !p->gameObject()->activeInHierarchy()) continue;
    f(*p);
  }
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps the clocks, the delay left and the burst marks; a start from Stopped resets
  // them all.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  delayLeft_ = std::max(0.0f, main.startDelay);
  time_ = 0.0;
  totalTime_ = 0.0;
  emitCarry_ = 0.0;
  burstDone_.assign(emission.bursts.size(), false);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    p.state_ = State::Stopped;
    p.emitting_ = false;
    p.time_ = 0.0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing || !p.particles_.empty()) p.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.particles_.clear();
    // Past its last cycle a system plays only for its live particles, so without them it stops
    // here.
    if (p.state_ == State::Playing && !p.emitting_) p.state_ = State::Stopped;
  });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  if (count <= 0 || main.startLifetime <= 0.0f) return;
  int room = std::max(0, main.maxParticles - particleCount());
  // Particles over the cap are dropped, not queued: with 990 alive, a cap of 1000 and a count of
  // 25, 10 are added.
  particles_.insert(particles_.end(), static_cast<size_t>(std::min(count, room)), static_cast<double>(main.startLifetime));
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (state_ == State::Playing || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (auto& p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
    if (p && p.get() != this && (p->state_ == State::Playing || !p->particles_.empty())) return true;
  return false;
}

void ParticleSystem::AdvanceSimulation(float deltaTime) {
  if (state_ == State::Paused) return;
  double dt = static_cast<double>(deltaTime) * main.simulationSpeed;
  if (dt <= 0.0) return;
  // Ageing comes before spawning, so new particles keep their full life this step, and before the
  // state check, so those left after a Stop still die out.
  for (double& life : particles_) life -= dt;
  std::erase_if(particles_, [](double life) { return life <= 0.0; });
  if (state_ != State::Playing) return;

  if (emitting_) {
    double left = dt;
    if (delayLeft_ > 0.0) {
      double used = std::min(delayLeft_, left);
      delayLeft_ -= used;
      left -= used;
      totalTime_ += used;
    }
    // The floor keeps steps above zero; a looping system of zero duration would never leave the
    // loop below.
    double duration = std::max(0.0001f, main.duration);
    while (left > 0.0 && emitting_) {
      // Steps end at the cycle's edge: at time 4.9 of 5, a delta of 0.3 runs 0.1 here and 0.2 in
      // the next cycle.
      double step = std::min(left, duration - time_);
      double t0 = time_, t1 = time_ + step;
      if (emission.enabled) {
        // The fraction carries over: rate 10 with steps of 0.016 adds 0.16 each time, so the
        // seventh reaches 1.12, spawns one and keeps 0.12.
        emitCarry_ += emission.rateOverTime * step;
        int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= n;
        Spawn(n);
        for (size_t i = 0; i < emission.bursts.size() && i < burstDone_.size(); ++i) {
          const Burst& b = emission.bursts[i];
          // The window excludes its end, which belongs to the next step, except at the cycle's
          // end, where a burst timed exactly at the duration still fires.
          if (!burstDone_[i] && b.time >= t0 && (b.time < t1 || (t1 >= duration && b.time <= duration))) {
            burstDone_[i] = true;
            Spawn(b.count);
          }
        }
      }
      time_ = t1;
      totalTime_ += step;
      left -= step;
      if (time_ >= duration) {
        if (main.loop) {
          time_ = 0.0;
          burstDone_.assign(emission.bursts.size(), false);
        } else {
          time_ = duration;
          emitting_ = false;
        }
      }
    }
  }
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
  gameObject()->world().System<RenderSystem>().RegisterParticles(this);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  state_ = State::Stopped;
  emitting_ = false;
  particles_.clear();
  gameObject()->world().System<RenderSystem>().UnregisterParticles(this);
}

}  // namespace Engine
