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

// Another venue's kind at `address`, shown as `name` and `height` high in a stack: its pooled
// template (registered once) and its data asset of the current world, made on first use.
void RegisterProductItem(const char* address, const char* name, ItemType kind, float height);
ItemData& ProductItemData(const char* address, const char* name, ItemType kind, float height);

}  // namespace Content
