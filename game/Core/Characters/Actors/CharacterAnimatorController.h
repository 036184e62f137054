/*
 * Wraps an animator in named play operations, each tied to a parameter id hashed from its name.
 * The operations come in three kinds: damped speed floats paired with a bool, bools that hold
 * until they are switched back, and triggers that are fired once. PlayAnimation stands apart, as
 * it fades to a state given by name. Car events from the events handler drive root motion, with
 * subscriptions made in Awake and removed in OnDestroy.
 */
#pragma once
// The one place that knows the animator's parameter names: gameplay code asks for a gesture by
// calling a play operation, or cross-fades to an authored state, and never names a parameter.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Core::Characters::Actors {

// A forward declaration is enough for the pointer held here; code that uses the handler's events
// must include its header.
class AnimationEventsHandler;

// Both pointers may be left unassigned, in which case they are null until Awake has run, and a
// play operation called before then does nothing if it finds no animator.
class CharacterAnimatorController : public Engine::Behaviour {
 public:
  // Damping of the two speed floats, in seconds.
  static constexpr float kSpeedDampTime = 0.1f;

  // The strings must equal the parameter names in the animator controller, letter for letter,
  // since the hash is all the animator receives. Hashing once at start-up spares a string lookup
  // on each call.
  static inline const int SpeedHash = Engine::Animator::StringToHash("Speed");
  static inline const int IsMovingHash = Engine::Animator::StringToHash("IsMoving");
  // The parameter's name has "Move" in it although the constant's does not; the string is the one
  // that counts.
  static inline const int InCartSpeedHash = Engine::Animator::StringToHash("InCartMoveSpeed");
  static inline const int IsInCartHash = Engine::Animator::StringToHash("IsInCart");
  // This id and the four after it are bools, written through SetFlag, so whoever turns one on must
  // also turn it off.
  static inline const int IsCarryingHash = Engine::Animator::StringToHash("IsCarrying");
  static inline const int IsLayingInHand = Engine::Animator::StringToHash("IsLayingInHand");
  static inline const int OnUnicycleHash = Engine::Animator::StringToHash("OnUnicycle");
  static inline const int WorkWrenchHash = Engine::Animator::StringToHash("WorkWrench");
  static inline const int WorkShears = Engine::Animator::StringToHash("WorkShears");
  // From here down the ids are triggers, written through Fire. Passing one to SetFlag would
  // address a parameter of the wrong type.
  static inline const int StandToSitHash = Engine::Animator::StringToHash("StandToSit");
  static inline const int SitToStandHash = Engine::Animator::StringToHash("SitToStand");
  static inline const int StandToLaying = Engine::Animator::StringToHash("StandToLaying");
  static inline const int LayingToStand = Engine::Animator::StringToHash("LayingToStand");
  static inline const int LayingToSit = Engine::Animator::StringToHash("LayingToSit");
  static inline const int SitToLaying = Engine::Animator::StringToHash("SitToLaying");
  static inline const int Laying = Engine::Animator::StringToHash("Laying");
  static inline const int EnterInVehicle = Engine::Animator::StringToHash("EnterInVehicle");
  static inline const int ExitFromVehicle = Engine::Animator::StringToHash("ExitFromVehicle");
  static inline const int IdleInVehicle = Engine::Animator::StringToHash("IdleInVehicle");
  // The car triggers are separate parameters from the vehicle ones above, so the two sets cannot
  // stand in for each other.
  static inline const int EnterToCarHash = Engine::Animator::StringToHash("EnterToCar");
  static inline const int ExitFromCarHash = Engine::Animator::StringToHash("ExitFromCar");
  static inline const int IdleCarHash = Engine::Animator::StringToHash("IdleCar");
  static inline const int DrinkWaterHash = Engine::Animator::StringToHash("DrinkWater");
  static inline const int DrinkCoffeeHash = Engine::Animator::StringToHash("DrinkCoffee");
  static inline const int EatRollHash = Engine::Animator::StringToHash("EatRoll");
  static inline const int SickHash = Engine::Animator::StringToHash("Sick");
  static inline const int SpinHash = Engine::Animator::StringToHash("Spin");
  static inline const int LevelUpHash = Engine::Animator::StringToHash("LevelUp");
  static inline const int TakeFromBotHash = Engine::Animator::StringToHash("TakeFromBot");
  static inline const int TakeFromMidHash = Engine::Animator::StringToHash("TakeFromMid");
  static inline const int TakeFromTopHash = Engine::Animator::StringToHash("TakeFromTop");
  static inline const int WaveHash = Engine::Animator::StringToHash("Wave");
  static inline const int SillyDanceHash = Engine::Animator::StringToHash("SillyDance");

  // Authored, else the first one among the children.
  Engine::Ptr<Engine::Animator> animator;
  // Authored, else the first one among the children.
  Engine::Ptr<AnimationEventsHandler> eventsHandler;

  // The pointer is lent, not handed over, and can be null when no handler was assigned or found.
  AnimationEventsHandler* EventsHandler() const { return eventsHandler.get(); }

  void PlayMoveAnimation(float speed, bool isMoving);
  // Writes a different pair of parameters from PlayMoveAnimation, so neither call clears what the
  // other has set; leaving the cart takes a call with isInCart false.
  void PlayInCartMoveAnimation(float speed, bool isInCart);
  // Calling this again with the same value is harmless, unlike the triggers below, where each call
  // asks for the gesture anew.
  void PlayCarryAnimation(bool play) { SetFlag(IsCarryingHash, play); }
  void PlayLayingInHandAnimation(bool value) { SetFlag(IsLayingInHand, value); }
  void PlayOnUnicycleAnimation(bool play) { SetFlag(OnUnicycleHash, play); }
  void PlayWrenchWorkAnimation(bool play) { SetFlag(WorkWrenchHash, play); }
  void PlayShearsWorkAnimation(bool play) { SetFlag(WorkShears, play); }
  void PlayStandToSitAnimation() { Fire(StandToSitHash); }
  void PlaySitToStandAnimation() { Fire(SitToStandHash); }
  void PlayStandToLayingAnimation() { Fire(StandToLaying); }
  void PlayLayingToStandAnimation() { Fire(LayingToStand); }
  void PlayLayingToSitAnimation() { Fire(LayingToSit); }
  // The method says "Lie" where the parameter says "Laying"; a search for one will miss the other.
  void PlaySitToLieAnimation() { Fire(SitToLaying); }
  void PlayLayingAnimation() { Fire(Laying); }
  void PlayEnterInVehicleAnimation() { Fire(EnterInVehicle); }
  void PlayExitFromVehicleAnimation() { Fire(ExitFromVehicle); }
  void PlayIdleInVehicleAnimation() { Fire(IdleInVehicle); }
  void PlayEnterToCarAnimation() { Fire(EnterToCarHash); }
  void PlayExitFromCarAnimation() { Fire(ExitFromCarHash); }
  void PlayIdleCarAnimation() { Fire(IdleCarHash); }
  void PlayDrinkWaterAnimation() { Fire(DrinkWaterHash); }
  void PlayDrinkCoffeeAnimation() { Fire(DrinkCoffeeHash); }
  void PlayEatRollAnimation() { Fire(EatRollHash); }
  void PlaySickAnimation() { Fire(SickHash); }
  void PlaySpinAnimation() { Fire(SpinHash); }
  void PlayLevelUpAnimation() { Fire(LevelUpHash); }
  void PlayTakeFromBotAnimation() { Fire(TakeFromBotHash); }
  void PlayTakeFromMidAnimation() { Fire(TakeFromMidHash); }
  void PlayTakeFromTopAnimation() { Fire(TakeFromTopHash); }
  void PlayWaveAnimation() { Fire(WaveHash); }
  void PlaySillyDanceAnimation() { Fire(SillyDanceHash); }

  // Applies the parameters in order, then cross-fades to the state on the layer: in seconds when
  // the transition is fixed, else in fractions of the state's length.
  void PlayAnimation(const std::string& stateName, int layer, const std::vector<SelectorParameters>& parameters,
                     const CharacterAnimationTransition& transition);
  // Also usable without a state change, for instance to put parameters back when a timed animation
  // ends.
  void ApplyParameters(const std::vector<SelectorParameters>& parameters);
  // The car events write the same switch, so a value set here lasts until the next of them
  // arrives.
  void SetRootMotion(bool enabled);

  // Finding the handler and subscribing happen here once; a handler assigned later is not listened
  // to.
  void Awake() override;
  void OnDestroy() override;

 private:
  // Takes trigger ids; the null check for the animator sits here so that the one-line operations
  // can skip it.
  void Fire(int id);
  void SetFlag(int id, bool value);
  // The model walks into and out of a car seat by itself.
  void EventsHandler_OnCarAnimationStart() { SetRootMotion(true); }
  // Serves both entering and leaving a car, so root motion is off after either one, whatever it
  // was before.
  void EventsHandler_OnCarAnimationEnd() { SetRootMotion(false); }
  // Keeps a second Awake from adding the handlers twice, and tells OnDestroy whether there is
  // anything to remove.
  bool subscribed = false;
};

}  // namespace Core::Characters::Actors
