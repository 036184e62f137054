#pragma once
// The player's authored parts: its legs, body with skin holders and hand anchors, animation rig,
// effects and head-up widgets; its stats; its skins and the wardrobe's services; the joystick.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"

class AllSkinsData;
namespace Infrastructure::Services {
class Wardrobe_Service;
class PlayerProvider;
class InputSystem;
}  // namespace Infrastructure::Services
namespace Core::UI::Providers {
class Wardrobe_UIProvider;
}  // namespace Core::UI::Providers
namespace Core::StatsSystem::Stats::StatsHolders {
class PlayerStatsHolder;
}

namespace Content {

// Adds the player's parts to its template root, before the hero is added.
void BuildPlayerParts(Engine::GameObject& root);
// The animation controller every character's rig runs: the parameters of the animator wrapper,
// idle and walk states with footstep events, and a carry layer.
std::shared_ptr<const Engine::AnimatorController> CharacterAnimator();

void FillPlayerStats(Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& stats);
void FillAllSkinsData(AllSkinsData& skins);
void FillWardrobeUIProvider(Core::UI::Providers::Wardrobe_UIProvider& provider);
void FillWardrobeService(Infrastructure::Services::Wardrobe_Service& service);
void FillPlayerProvider(Infrastructure::Services::PlayerProvider& provider);

}  // namespace Content
