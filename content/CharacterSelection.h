#pragma once
// The character-selection location: the two hero previews, the selection window over them and a
// model dressed as the saved hero.
#include "game/Infrastructure/Services/AllScenesData.h"

namespace Content {

inline constexpr const char* kCharacterSelectionScene = "Character_Selection";

Infrastructure::Services::LocationData CharacterSelectionLocationData();
void RegisterCharacterSelection();

}  // namespace Content
