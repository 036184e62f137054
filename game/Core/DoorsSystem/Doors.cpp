/*
 * Turns a zone's enter and exit events into open and close calls on a list of doors, with sounds,
 * effects and a haptic tick. Enabling subscribes to the zone and disabling unsubscribes; in
 * between, charactersInside decides which arrival opens and which departure closes. OpenDoors and
 * CloseDoors drive the same parts and sounds directly but leave that list alone, so IsOpen does
 * not reflect them.
 */
#include "game/Core/DoorsSystem/Doors.h"

#include <algorithm>

#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::DoorsSystem {

using Core::Characters::CharacterType;

void Doors::OnEnable() { Subscribe(); }

// Builders may add or set the zone after the component, so Start tries again.
void Doors::Start() { Subscribe(); }

void Doors::Subscribe() {
  // Keeps the handlers from being added a second time when both OnEnable and Start get here.
  if (subscribedArea) return;
  if (!interactableArea) interactableArea = GetComponentInChildren<Core::Interactions::InteractableArea>(true);
  // Kept apart from interactableArea, so that OnDisable unsubscribes from the zone it subscribed
  // to even if the public field has been changed since.
  subscribedArea = interactableArea;
  if (!subscribedArea) return;
  subscribedArea->OnCertainCharacterTriggerEnter.Add(this, &Doors::Interact);
  subscribedArea->OnCertainCharacterTriggerExit.Add(this, &Doors::StopInteract);
}

void Doors::OnDisable() {
  if (subscribedArea) {
    subscribedArea->OnCertainCharacterTriggerEnter.Remove(this, &Doors::Interact);
    subscribedArea->OnCertainCharacterTriggerExit.Remove(this, &Doors::StopInteract);
  }
  subscribedArea = nullptr;
}

void Doors::Interact(Character* character) {
  if (!character) return;
  auto it = std::find_if(charactersInside.begin(), charactersInside.end(),
                         [&](const Engine::Ptr<Character>& c) { return c.get() == character; });
  if (it == charactersInside.end()) charactersInside.emplace_back(character);
  // The first arrival makes the size 1 and goes on; a second character makes it 2 and stops here,
  // so doors, sounds and effects do not start again.
  if (charactersInside.size() > 1) return;
  OpenParts(character);
  PlayOpenSound();
  for (auto& effect : interactEffects) {
    if (effect) effect->Play();
  }
  if (character->Type() == CharacterType::Player) Engine::Haptics::Light();
}

void Doors::StopInteract(Character* character) {
  // Characters destroyed while inside leave with anyone who goes.
  std::erase_if(charactersInside,
                [&](const Engine::Ptr<Character>& c) { return !c || c.get() == character; });
  if (!charactersInside.empty()) return;
  CloseParts();
  PlayCloseSound();
}

void Doors::OpenDoors(Character* character) {
  OpenParts(character);
  PlayOpenSound();
}

void Doors::CloseDoors() {
  CloseParts();
  PlayCloseSound();
}

void Doors::OpenParts(Character* character) {
  for (auto& door : doors) {
    if (door) door->Open(character);
  }
}

void Doors::CloseParts() {
  for (auto& door : doors) {
    if (door) door->Close();
  }
}

void Doors::PlayOpenSound() {
  if (!openSounds.empty()) ::Audio::AudioExtensions::Play(openSounds, transform());
}

void Doors::PlayCloseSound() {
  if (!closeSounds.empty()) ::Audio::AudioExtensions::Play(closeSounds, transform());
}

}  // namespace Core::DoorsSystem
