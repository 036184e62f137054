#pragma once
// Extra item holders on a customer, looked up by key: a step that moves items to the customer can
// fill one of them instead of the customer's own holder. They are emptied whenever the customer is
// despawned, so a pooled customer never comes back carrying the last visit's items.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Characters::Actors::Helpers {

enum class AdditionalHolderKey : int {
  Additional_1 = 0,
  Additional_2 = 1,
  Additional_3 = 2,
  Additional_4 = 3,
  Additional_5 = 4,
  Additional_6 = 5,
  Additional_7 = 6,
  Additional_8 = 7,
  Additional_9 = 8,
  Additional_10 = 9,
};

struct AdditionalHolder {
  AdditionalHolderKey Key = AdditionalHolderKey::Additional_1;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> Value;
};

class ActorAdditionalHolder : public Engine::Behaviour {
 public:
  // Authored; else the customer on the same object.
  Engine::Ptr<Actor> actor;
  std::vector<AdditionalHolder> holders;

  // The first holder with that key, or none.
  ::Core::InteractableItems::ItemHolder* GetHolder(AdditionalHolderKey key) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Actor_OnDespawn(Actor* despawned);
};

}  // namespace Core::Characters::Actors::Helpers
