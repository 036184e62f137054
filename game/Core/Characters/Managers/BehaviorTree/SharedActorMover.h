#pragma once
// A tree variable holding a mover; tasks name it with a SharedRef of the same value type.
#include <memory>

#include "engine/bt/SharedVariable.h"
#include "game/Core/Characters/Actors/ActorMover.h"

namespace Core::Characters::Managers {

class SharedActorMover : public Engine::Bt::SharedValue<Engine::Ptr<Actors::ActorMover>> {
 public:
  using SharedValue::SharedValue;
  // A new variable holding the mover.
  static std::shared_ptr<SharedActorMover> From(Engine::Ptr<Actors::ActorMover> mover) {
    return std::make_shared<SharedActorMover>(std::move(mover));
  }
};

using SharedActorMoverRef = Engine::Bt::SharedRef<Engine::Ptr<Actors::ActorMover>>;
using SharedTransformRef = Engine::Bt::SharedRef<Engine::Ptr<Engine::Transform>>;

}  // namespace Core::Characters::Managers
