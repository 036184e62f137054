#pragma once
// Changes a VIP customer's clothes: a timed change on the helper, half before and half after the
// outfit is swapped. Stopping the customer, the spin and the model's skin come with the characters'
// movement and looks; here the helper records the outfit it put on.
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
  Engine::Routine ChangeDressRoutine(Engine::Ptr<Actor> /*actor*/, Engine::Ptr<SkinPreset> dress) {
    co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
    currentDress = dress;
    co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  }
};

}  // namespace Core::Characters::Actors::Helpers
