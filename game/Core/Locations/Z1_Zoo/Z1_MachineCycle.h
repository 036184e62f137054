#pragma once
// What the zoo's food machines share: a cycle whose inputs are taken and products made only when
// the machine's animation ends, sounds that stop with the animation, and removal of a consumed
// item straight back to its pool.
#include <functional>

#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::Z1_Zoo {

using Core::Interactable::Recept_ProduceMachine;

// Starts a cycle when the machine is free and a recipe is ready: marks it busy and runs `animate`,
// whose callback takes the inputs and makes the products. True when a cycle started.
bool StartAnimatedCycle(Recept_ProduceMachine& machine,
                        const std::function<void(std::function<void()> onEnd)>& animate);

// The end callback of a cycle; a machine destroyed meanwhile makes nothing.
std::function<void()> FinishCycle(Recept_ProduceMachine& machine);

// The animation's sequence, tied to the machine's object so that it dies with the machine, its
// end handler included.
void PlayLinked(Engine::Tweening::Sequence& sequence, const Recept_ProduceMachine& machine);

// Takes the item out of its holder (events raised) and returns it to its pool without its effect;
// `zeroScale` hides it first so it never shows again where it stood.
void RemoveAndDespawn(Recept_ProduceMachine::ItemHolderBase* holder, Recept_ProduceMachine::Item* item,
                      bool reorder, bool zeroScale);

// Blocks the holder's first slot without an owner, so nobody puts an item in; a slot that holds
// an item keeps it.
void HoldFirstSlot(Core::InteractableItems::ItemHolderBase* holder);
// Frees the first slot held by HoldFirstSlot, only once the holder is empty.
void FreeFirstSlot(Core::InteractableItems::ItemHolderBase* holder);

// Plays the sound at `at`; none without one.
Engine::Ptr<::Audio::AudioPlayer> PlaySound(const Engine::Ptr<::Audio::AudioData>& sound, Engine::Transform* at);
void StopSound(Engine::Ptr<::Audio::AudioPlayer>& player);
// For a machine being destroyed: a player playing elsewhere is stopped; one under the machine goes
// with it and is left alone.
void StopSoundOfDestroyed(Engine::Ptr<::Audio::AudioPlayer>& player, const Engine::Component& machine);

}  // namespace Core::Locations::Z1_Zoo
