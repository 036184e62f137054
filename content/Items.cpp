#include "content/Items.h"

#include <string>

#include "content/ContentAssets.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

using ItemLook = ProductLook;

constexpr ItemLook kHotDog{kHotDogItem, "HotDog", ItemType::HotDog, 0.2f};
constexpr ItemLook kBread{kBreadItem, "Bread", ItemType::Bread, 0.25f};
constexpr ItemLook kWaterBottle{kWaterBottleItem, "WaterBottle", ItemType::WaterBottle, 0.3f};
constexpr ItemLook kCoffeeCup{kCoffeeCupItem, "CoffeeCup", ItemType::CoffeeCup, 0.2f};
constexpr ItemLook kCroissant{kCroissantItem, "Croissant", ItemType::Croissant, 0.15f};
constexpr ItemLook kCoffee{kCoffeeItem, "Coffee", ItemType::Coffee, 0.25f};
constexpr ItemLook kFlour{kFlourItem, "Flour", ItemType::Flour, 0.3f};
constexpr ItemLook kCinemaItems[] = {
    {kCornItem, "Corn", ItemType::CN_Corn, 0.2f},
    {kPopcornItem, "Popcorn", ItemType::CN_Popcorn, 0.3f},
    {kEmptyGlassItem, "EmptyColaGlass", ItemType::CN_EmptyColaGlass, 0.25f},
    {kColaItem, "ColaInGlass", ItemType::CN_ColaInGlass, 0.25f},
};

// A carryable product: it pops in when spawned, pulses when it starts and ends a flight, can be
// put into a customer's hand and goes back to its pool when used up.
void BuildProduct(GameObject& root, const ItemLook& look) {
  root.SetName(look.name);
  auto model = GameObject::Create("Model");
  model->transform()->SetParent(root.transform(), false);
  auto bounds = GameObject::Create("Bounds");
  bounds->transform()->SetParent(root.transform(), false);
  bounds->transform()->SetLocalScale(Vector3(0.4f, look.height, 0.4f));

  auto item = root.AddComponent<Core::InteractableItems::Items::Item>();
  item->SetType(look.kind);
  item->SetLifeCycleType(look.lifeCycle);
  item->bounds = Engine::Ptr<Engine::Transform>(bounds->transform());

  auto spawnable = root.AddComponent<Core::InteractableItems::Items::Item_SpawnableBehaviorPart>();
  spawnable->spawnStartScale = Vector3(0.0f);
  spawnable->spawnScaleTime = 0.3f;
  root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
  auto transferable = root.AddComponent<Core::InteractableItems::Items::Item_TransferableBehaviorPart>();
  transferable->pickupScale = Vector3(1.2f);
  transferable->pickupTime = 0.2f;
  // Up and back down again: a pulse.
  transferable->pickupCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  root.AddComponent<Core::InteractableItems::Items::Item_TakeableBehavior>();
}

ItemData& DataOf(const ItemLook& look) {
  return ContentAssets::Current().Get<ItemData>(look.address, [&look](ItemData& data) {
    data.type = look.kind;
    data.lifeCycleType = look.lifeCycle;
    data.icon = Engine::Rendering::Sprite::Create(std::string("Icon_") + look.name, Engine::Rect());
    data.itemTemplate = Engine::Template::Find(look.address);
    data.SetDataToItem();
  });
}

}  // namespace

void RegisterItemTemplates() {
  for (const ItemLook* look : {&kHotDog, &kBread, &kWaterBottle, &kCoffeeCup, &kCroissant, &kCoffee, &kFlour}) {
    Engine::Template::Register(look->address, [look](GameObject& root) { BuildProduct(root, *look); });
  }
  for (const ItemLook& look : kCinemaItems)
    Engine::Template::Register(look.address, [&look](GameObject& root) { BuildProduct(root, look); });
}

ItemData& HotDogItemData() { return DataOf(kHotDog); }
ItemData& BreadItemData() { return DataOf(kBread); }
ItemData& WaterBottleItemData() { return DataOf(kWaterBottle); }
ItemData& CoffeeCupItemData() { return DataOf(kCoffeeCup); }
ItemData& CroissantItemData() { return DataOf(kCroissant); }
ItemData& CoffeeItemData() { return DataOf(kCoffee); }
ItemData& FlourItemData() { return DataOf(kFlour); }
ItemData& CornItemData() { return DataOf(kCinemaItems[0]); }
ItemData& PopcornItemData() { return DataOf(kCinemaItems[1]); }
ItemData& EmptyGlassItemData() { return DataOf(kCinemaItems[2]); }
ItemData& ColaItemData() { return DataOf(kCinemaItems[3]); }

void RegisterProduct(const ProductLook& look) {
  Engine::Template::Register(look.address, [look](GameObject& root) { BuildProduct(root, look); });
}
ItemData& ProductData(const ProductLook& look) { return DataOf(look); }
ItemData& ProductItemData(const char* address, const char* name, ItemType kind, float height) {
  const ProductLook look{address, name, kind, height};
  if (!Engine::Template::IsRegistered(address)) RegisterProduct(look);
  return ProductData(look);
}

// The gas station's snack, stocked into its vending machine.
namespace {
constexpr ProductLook kChips{kChipsItem, "Chips", ItemType::Chips, 0.2f};
}  // namespace

void RegisterGasStationItemTemplates() { RegisterProduct(kChips); }
ItemData& ChipsItemData() { return ProductData(kChips); }

}  // namespace Content
