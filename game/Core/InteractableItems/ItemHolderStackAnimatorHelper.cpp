/*
 * Turns the holder's cells into the two inputs of the stack animator: a chain of cell transforms
 * and a curve of gaps along it. Landings and removals both lead to Calculate, which rebuilds the
 * two from scratch. An addition alone triggers nothing until its landing is reported.
 */
#include "game/Core/InteractableItems/ItemHolderStackAnimatorHelper.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace Core::InteractableItems {

void ItemHolderStackAnimatorHelper::OnValidate() {
  if (!starckAnimator) starckAnimator = GetComponentInChildren<StackAnimator>(true);
}

void ItemHolderStackAnimatorHelper::Awake() {
  itemsHolderBase = GetComponent<ItemHolderBase>();
  if (!itemsHolderBase) return;
  itemsHolderBase->OnItemAvailable.Add(this, &ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemAvailable);
  itemsHolderBase->OnItemRemoved.Add(this, &ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemRemoved);
}

void ItemHolderStackAnimatorHelper::OnDestroy() {
  if (!itemsHolderBase) return;
  itemsHolderBase->OnItemAvailable.Remove(this, &ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemAvailable);
  itemsHolderBase->OnItemRemoved.Remove(this, &ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemRemoved);
}

void ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemAvailable(ItemHolderBase*, Item*) { Calculate(); }

void ItemHolderStackAnimatorHelper::ItemsHolderBase_OnItemRemoved(ItemHolderBase*, Item*) { Calculate(); }

void ItemHolderStackAnimatorHelper::Calculate() {
  if (!starckAnimator || !itemsHolderBase) return;
  std::vector<Engine::Ptr<Engine::Transform>> chain;
  chain.reserve(itemsHolderBase->slots.size());
  // A missing cell still takes a place in the chain, so that chain positions and curve keys stay
  // in step.
  for (const auto& cell : itemsHolderBase->slots) chain.emplace_back(cell ? cell->transform() : nullptr);
  starckAnimator->ChangeChainOrder(chain);
  CalculateOffset();
}

void ItemHolderStackAnimatorHelper::CalculateOffset() {
  const auto& cells = itemsHolderBase->slots;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  const float step = 1.0f / static_cast<float>(cells.size());
  float time = 0.0f;
  for (const auto& cell : cells) {
    // Time moves on before the key is set: with four cells the step is 0.25, so the first cell is
    // keyed at 0.25 and the third at 0.75.
    time += step;
    float height = 1.0f;
    // A reserved cell counts as one without an item, so a large item adds its height once, at its
    // main cell.
    if (cell && !cell->IsEmpty() && !cell->IsReserved() && cell->item && cell->item->Bounds())
      height = cell->item->Bounds()->localScale().y;
    // A time already keyed keeps its key (the constant's end when the sum reaches 1 exactly).
    curve.AddKey(Engine::Keyframe(time, height, 0.0f, 0.0f, Engine::Keyframe::kDefaultWeight,
                                  Engine::Keyframe::kDefaultWeight));
  }
  starckAnimator->SetLengthMulCurve(curve);
}

}  // namespace Core::InteractableItems
