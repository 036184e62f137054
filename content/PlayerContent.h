#pragma once
// The player's authored parts: its legs, body with skin holders and hand anchors, animation rig,
// effects and head-up widgets; its stats; its skins and the wardrobe's services; the joystick.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/PersonType.h"

class AllSkinsData;
namespace Infrastructure::Services {
class Wardrobe_Service;
class PlayerProvider;
class InputSystem;
}  // namespace Infrastructure::Services
namespace Core::Characters {
class CharacterModel;
}
namespace Core::ConsumableItems {
class SkinConsumableItem;
}
class PlayerSkinPreset;
namespace Core::StatsSystem::Stats::StatsHolders {
class PlayerStatsHolder;
}

namespace Content {

// The skin the sport item grants, and the costume of the city's costume area.
inline constexpr const char* kSportSkinId = "sport_gd_skin";
inline constexpr const char* kHotDogCostumeId = "hotdog_costume";

// A character's body under its root: the model with a skin-part holder per kind, the hand anchors,
// the ground shadow and the animation rig.
Engine::Ptr<Core::Characters::CharacterModel> BuildCharacterBody(Engine::GameObject& root);
// Adds the player's parts to its template root, before the hero is added.
void BuildPlayerParts(Engine::GameObject& root);
// The animation controller every character's rig runs: the parameters of the animator wrapper,
// idle and walk states with footstep events, and a carry layer.
std::shared_ptr<const Engine::AnimatorController> CharacterAnimator();

void FillPlayerStats(Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& stats);
void FillAllSkinsData(AllSkinsData& skins);
// A player preset (offered or a costume) by id and person.
PlayerSkinPreset& PlayerPreset(const std::string& id, PersonType person);
// Grants the sport skin.
Core::ConsumableItems::SkinConsumableItem& SportSkinItem();
void FillWardrobeService(Infrastructure::Services::Wardrobe_Service& service);
void FillPlayerProvider(Infrastructure::Services::PlayerProvider& provider);

}  // namespace Content
