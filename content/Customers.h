#pragma once
// The city's customers: the pooled customer template, the skin presets their spawners draw from,
// and the navigation mesh of the street they walk on.
#include <vector>

#include "engine/core/Template.h"

class AllSkinsData;

namespace Engine {
class GameObject;
}
namespace Core {
class ActorsPresetsData;
}

namespace Content {

inline constexpr const char* kCustomerTemplate = "Characters/Customer";

// Registers the customer template by its address.
void RegisterCustomerTemplates();
// The registered template (spawners and the pool copy it).
Engine::Template CustomerTemplate();
// The parts of a customer on `root`: agent, mover, task manager, model and rig, carried stack,
// trigger, and the actor itself.
void BuildCustomerParts(Engine::GameObject& root);
// What every walking character has besides its agent and mover: model and rig, a carried stack of
// `stackCells` cells and the trigger that touches areas.
void BuildCustomerBody(Engine::GameObject& root, int stackCells);
// The customer presets of the current world, made on first use; their part data must be in
// AllSkinsData (AddCustomerSkins).
Core::ActorsPresetsData& ActorsPresets();
// Adds the part data the customer presets use.
void AddCustomerSkins(AllSkinsData& skins);
// A navigation surface over the given static colliders, which it takes as its children.
void BuildStreetNavMesh(const std::vector<Engine::GameObject*>& walkable);

}  // namespace Content
