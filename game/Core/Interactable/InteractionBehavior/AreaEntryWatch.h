#pragma once
// One step's watch on the entries of a trigger area, held only while the step waits.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class AreaEntryWatch {
 public:
  AreaEntryWatch() = default;
  AreaEntryWatch(const AreaEntryWatch&) = delete;
  AreaEntryWatch& operator=(const AreaEntryWatch&) = delete;
  ~AreaEntryWatch() { Stop(); }

  template <class Owner>
  void Watch(Interactions::InteractableArea* area, Owner* owner, void (Owner::*onEnter)(Core::Characters::IInteractableObject*)) {
    Stop();
    if (!area) return;
    area_ = area;
    id_ = area->OnEnterArea.Add(owner, onEnter);
  }
  void Stop() {
    if (area_) area_->OnEnterArea.Remove(id_);
    area_ = nullptr;
  }

 private:
  Engine::Ptr<Interactions::InteractableArea> area_;
  Engine::SubscriptionId id_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
