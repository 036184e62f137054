/*
 * Turns the tool's progress into an index in a list of glue items and plays the item's swap once
 * per run. The used flags are cleared at set-up and on completion, so a repeated run can play the
 * swaps again.
 */
#include "game/Core/Interactable/InteractionBehavior/GlueTool_InteractionBehavior.h"

#include <algorithm>

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable::InteractionBehavior {

void GlueTool_InteractionBehavior::ResetItems() {
  for (auto& item : items) item.IsUsed = false;
}

void GlueTool_InteractionBehavior::Init() {
  ResetItems();
  Tool_InteractionBehavior::Init();
}

void GlueTool_InteractionBehavior::CompleteInteraction() {
  ResetItems();
  Tool_InteractionBehavior::CompleteInteraction();
}

void GlueTool_InteractionBehavior::OnProgressChangeCallback(float progress) {
  if (!items.empty()) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // The fraction is cut off, so the last item waits for full progress: with 4 items, 0.5 gives
    // 1.5 and index 1, 0.7 gives index 2, and only 1.0 gives index 3. The clamp keeps the index
    // inside the list.
    const auto index = static_cast<size_t>(clamped * static_cast<float>(items.size() - 1));
    GlueItem& glue = items[index];
    if (!glue.IsUsed) {
      glue.IsUsed = true;
      auto sequence = Engine::Tweening::DOTween::Sequence();
      for (const auto& input : glue.InputItems) {
        if (input)
          sequence.Insert(0.0f, Engine::Tweening::DOScale(*input, 0.0f, glue.AnimationTime)
                                    .SetEase(Engine::Tweening::Ease::InBack));
      }
      for (const auto& output : glue.OutputItems) {
        // Outputs start when the inputs have finished shrinking: with 0.35 s they grow from 0.35
        // to 0.7 s.
        if (output) sequence.Insert(glue.AnimationTime, Engine::Tweening::DOScale(*output, 1.0f, glue.AnimationTime));
      }
      sequence.Play();
    }
  }
  Tool_InteractionBehavior::OnProgressChangeCallback(progress);
}

}  // namespace Core::Interactable::InteractionBehavior
