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

// A carryable product of a venue's own, built and described as the city's products are.
struct ProductLook {
  const char* address;
  const char* name;
  ItemType kind;
  // The item's height in a stack.
  float height;
};
// Registers the product's template at its address.
void RegisterProduct(const ProductLook& look);
// The product's data asset of the current world, made on first use.
ItemData& ProductData(const ProductLook& look);

}  // namespace Content
