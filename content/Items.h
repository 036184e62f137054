#pragma once
// The item kinds the city's businesses use: one data asset and one pooled template per kind.
#include "game/Core/InteractableItems/ItemData.h"

namespace Content {

inline constexpr const char* kHotDogItem = "Items/HotDog";
inline constexpr const char* kBreadItem = "Items/Bread";
// The coffee house's: what its seats order and what its machines take.
inline constexpr const char* kWaterBottleItem = "Items/WaterBottle";
inline constexpr const char* kCoffeeCupItem = "Items/CoffeeCup";
inline constexpr const char* kCroissantItem = "Items/Croissant";
inline constexpr const char* kCoffeeItem = "Items/Coffee";
inline constexpr const char* kFlourItem = "Items/Flour";

// Registers the item templates by their addresses.
void RegisterItemTemplates();

// The kind's data asset of the current world, made on first use; its template names it as data.
ItemData& HotDogItemData();
ItemData& BreadItemData();
ItemData& WaterBottleItemData();
ItemData& CoffeeCupItemData();
ItemData& CroissantItemData();
ItemData& CoffeeItemData();
ItemData& FlourItemData();

}  // namespace Content
