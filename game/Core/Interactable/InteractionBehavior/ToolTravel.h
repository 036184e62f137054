#pragma once
// The travelling tool item of the animated process steps: the worker's tool leaves the hand, pops
// in at the first point of a loop and goes round it until the work stops; then it returns to where
// it came from. The steps keep the state; these functions move it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::Interactable::InteractionBehavior::ToolTravel {

using Item = Core::InteractableItems::Items::Item;

struct Setup {
  // The step: it hosts the routine and, with parentToHost, carries the item.
  Engine::Behaviour* host = nullptr;
  const std::vector<Engine::Ptr<Engine::Transform>>* points = nullptr;
  float perCircleTime = 2.0f;
  Engine::ParticleSystem* particle = nullptr;
  bool attachParticle = true;
  // Give the part the worker's tool controller put into the hand back to the item first.
  bool revertTake = true;
  // Travel under the step; otherwise at the scene root, keeping the world pose until placed.
  bool parentToHost = true;
};

// The state a step keeps of its travelling item.
struct State {
  Engine::Ptr<Item>& item;
  Engine::Ptr<Engine::Transform>& itemParent;
  Engine::RoutineHandle& routine;
};

// Starts the item on its loop, stopping a previous loop first.
void Begin(const Setup& setup, State state, Item* item);
// Stops the loop and puts the item back under its saved parent; with no item only the routine and
// the particle stop.
void End(const Setup& setup, State state);
// The leaving character takes the item's held part into its right hand.
void HandBack(Item* item, Core::Characters::IInteractableObject* leaving);
// Only characters with a visual count for the hand-back steps' exit.
bool HasVisual(Core::Characters::IInteractableObject* character);

}  // namespace Core::Interactable::InteractionBehavior::ToolTravel
