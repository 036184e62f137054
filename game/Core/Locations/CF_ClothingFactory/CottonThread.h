#pragma once
// The spool of thread a loom shows over one input slot while it weaves the item there.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::Locations::CF_ClothingFactory {

class CottonThread : public Engine::Behaviour {
 public:
  // The object's own transform when unset.
  Engine::Ptr<Engine::Transform> thread;

 protected:
  void Awake() override {
    if (!thread) thread = transform();
  }
};

}  // namespace Core::Locations::CF_ClothingFactory
