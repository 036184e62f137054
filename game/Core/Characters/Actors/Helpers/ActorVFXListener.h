#pragma once
// Particle effects on a customer, switched on and off by channel bits from the interaction steps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace Core::Characters::Actors::Helpers {

struct VFXListenerChannel {
  int Value = 0;
  operator int() const { return Value; }
};

struct VFXListener {
  VFXListenerChannel ChannelMask;
  Engine::Ptr<Engine::ParticleSystem> VFX;
  bool withChildren = true;
  Engine::ParticleSystemStopBehavior stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting;

  void Play() const {
    if (VFX) VFX->Play();
  }
  void Stop() const {
    if (VFX) VFX->Stop(withChildren, stopBehavior);
  }
};

class ActorVFXListener : public Engine::Behaviour {
 public:
  std::vector<VFXListener> listeners;

  // Every listener sharing at least one bit with the mask, in list order.
  void Receive(int channelMask) const {
    for (const VFXListener& listener : listeners) {
      if ((listener.ChannelMask.Value & channelMask) != 0) listener.Play();
    }
  }
  void Cancel(int channelMask) const {
    for (const VFXListener& listener : listeners) {
      if ((listener.ChannelMask.Value & channelMask) != 0) listener.Stop();
    }
  }
};

}  // namespace Core::Characters::Actors::Helpers
