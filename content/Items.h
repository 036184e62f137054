#pragma once
// The item kinds the city's businesses use: one data asset and one pooled template per kind.
#include "game/Core/InteractableItems/ItemData.h"

namespace Content {

inline constexpr const char* kHotDogItem = "Items/HotDog";
inline constexpr const char* kBreadItem = "Items/Bread";

// Registers the item templates by their addresses.
void RegisterItemTemplates();

// The kind's data asset of the current world, made on first use; its template names it as data.
ItemData& HotDogItemData();
ItemData& BreadItemData();

inline constexpr const char* kChipsItem = "Items/Chips";
// Registers the gas station's item templates.
void RegisterGasStationItemTemplates();
ItemData& ChipsItemData();

}  // namespace Content
