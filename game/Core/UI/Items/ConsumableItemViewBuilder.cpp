#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"

namespace Core::UI::ConsumableItems {

ConsumableItemViewBuilder& ConsumableItemViewBuilder::Construct(::Core::ConsumableItems::ConsumableItem* item,
                                                                const Engine::Template& viewTemplate,
                                                                Engine::Transform* parent) {
  auto object = Engine::Instantiate(viewTemplate, parent);
  itemView = object ? object->GetComponent<ConsumableItemView>() : Engine::Ptr<ConsumableItemView>();
  if (!itemView) {
    Engine::Log::Error("The item card template has no ConsumableItemView; no card is shown.");
    if (object) Engine::Object::Destroy(object.get());
    return *this;
  }
  itemView->Initialize(item);
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithGlow() {
  Engine::Ptr<ConsumableItemGlowHelper> glow;
  if (itemView && itemView->TryGetItemHelper(glow)) glow->Enable();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithGrayScale() {
  Engine::Ptr<ConsumableItemGrayscaleHelper> grayscale;
  if (itemView && itemView->TryGetItemHelper(grayscale)) grayscale->Enable();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithoutCurrencyIcon() {
  if (itemView) itemView->DisableCurrencyIcon();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithoutTimerIcon() {
  if (itemView) itemView->DisableTimerIcon();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithoutSkinIcon() {
  if (itemView) itemView->DisableSkinIcon();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::WithNameText() {
  if (itemView) itemView->EnableNameText();
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::Rebuild() {
  if (itemView) itemView->Rebuild(true);
  return *this;
}

ConsumableItemViewBuilder& ConsumableItemViewBuilder::AddToList(std::vector<Engine::Ptr<ConsumableItemView>>& list) {
  if (itemView) list.push_back(itemView);
  return *this;
}

}  // namespace Core::UI::ConsumableItems
