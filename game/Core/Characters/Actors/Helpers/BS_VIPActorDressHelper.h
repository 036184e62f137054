#pragma once
// Changes a VIP customer's clothes: the customer stops and spins, the outfit is swapped halfway
// through (hidden by the spin), and it walks on once the change is over.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Characters::Actors::Helpers {

class BS_VIPActorDressHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<SkinPreset> vipActorDefaultCloth;
  Engine::Ptr<SkinPreset> vipActorSwimCloth;
  float dressChangeAnimationTime = 1.5f;
  // The outfit put on by the last change that reached its middle.
  Engine::Ptr<SkinPreset> currentDress;

  virtual Engine::RoutineHandle ChangeDressToDefault(Actor* actor) { return ChangeDress(actor, vipActorDefaultCloth.get()); }
  virtual Engine::RoutineHandle ChangeDressToSwim(Actor* actor) { return ChangeDress(actor, vipActorSwimCloth.get()); }
  virtual Engine::RoutineHandle ChangeDress(Actor* actor, SkinPreset* dress) {
    return StartCoroutine(ChangeDressRoutine(Engine::Ptr<Actor>(actor), Engine::Ptr<SkinPreset>(dress)));
  }

 protected:
  Engine::Routine ChangeDressRoutine(Engine::Ptr<Actor> actor, Engine::Ptr<SkinPreset> dress);
};

}  // namespace Core::Characters::Actors::Helpers
