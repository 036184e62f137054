#pragma once
// The item kinds the city's businesses use: one data asset and one pooled template per kind.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemLifeCycleType.h"

namespace Content {

inline constexpr const char* kHotDogItem = "Items/HotDog";
inline constexpr const char* kBreadItem = "Items/Bread";
// The coffee house's: what its seats order and what its machines take.
inline constexpr const char* kWaterBottleItem = "Items/WaterBottle";
inline constexpr const char* kCoffeeCupItem = "Items/CoffeeCup";
inline constexpr const char* kCroissantItem = "Items/Croissant";
inline constexpr const char* kCoffeeItem = "Items/Coffee";
inline constexpr const char* kFlourItem = "Items/Flour";
// The cinema's: corn for the popcorn machine and its popcorn, empty glasses for the soda machine and
// the cola it fills them with.
inline constexpr const char* kCornItem = "Items/CN_Corn";
inline constexpr const char* kPopcornItem = "Items/CN_Popcorn";
inline constexpr const char* kEmptyGlassItem = "Items/CN_EmptyColaGlass";
inline constexpr const char* kColaItem = "Items/CN_ColaInGlass";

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
ItemData& CornItemData();
ItemData& PopcornItemData();
ItemData& EmptyGlassItemData();
ItemData& ColaItemData();

// A carryable product of a venue's own, built and described as the city's products are.
struct ProductLook {
  const char* address;
  const char* name;
  ItemType kind;
  // The item's height in a stack.
  float height;
  // NonAutoRemove for a kind the hero must not throw away to take another: one that nothing else
  // makes and that something waits for.
  ItemLifeCycleType lifeCycle = ItemLifeCycleType::Default;
};
// Registers the product's template at its address.
void RegisterProduct(const ProductLook& look);
// The product's data asset of the current world, made on first use.
ItemData& ProductData(const ProductLook& look);
// A carryable product kind of one business, its template registered at `address` on first use; the
// kind's data asset of the current world, as the ones above.
ItemData& ProductItemData(const char* address, const char* name, ItemType kind, float height);

inline constexpr const char* kChipsItem = "Items/Chips";
// Registers the gas station's item templates.
void RegisterGasStationItemTemplates();
ItemData& ChipsItemData();

}  // namespace Content
