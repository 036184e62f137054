#pragma once
// A customer's car: its seats, and the customer's way in and out. Driving, traffic and the car
// factory come later; this is the part customers use.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::Interactions {
class ActorHolder;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TrafficSystem {

class Car : public Engine::Behaviour {
 public:
  // The seats: customers walk to its slots.
  Engine::Ptr<::Core::Interactions::ActorHolder> actorsHolder;
  // Optional: the door animation ("Enter"/"Exit" triggers) and the door sounds.
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<Engine::AudioSource> enterSound;
  Engine::Ptr<Engine::AudioSource> exitSound;

  ::Core::Interactions::ActorHolder* ActorsHolder() const { return actorsHolder.get(); }

  // Door animation and sound, the customer into its seat, its trigger off.
  void EnterToCar(::Core::Characters::Actors::Actor* actor);
  // Door animation and sound, the customer out of the seat, its trigger on again.
  void ExitFromCar(::Core::Characters::Actors::Actor* actor);

  void Awake() override;

 private:
  // Where each seated customer came from, so it leaves the car under the same parent.
  std::vector<std::pair<Engine::Ptr<::Core::Characters::Actors::Actor>, Engine::Ptr<Engine::Transform>>> seated;
};

}  // namespace Core::TrafficSystem
