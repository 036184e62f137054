/*
 * Builds one sequence in which the colour tweens of the renderers run side by side, then picks
 * what completes the step: the end of that sequence or a short delay.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeMaterialColor_InteractionBehavior.h"

#include "engine/render/Material.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeMaterialColor_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // A restart stops the old tweens where they are instead of jumping to their end, so the new ones
  // start from the colour reached.
  if (colorSequence.IsActive()) colorSequence.Kill(false);
  colorSequence = Engine::Tweening::DOTween::Sequence();
  const std::string property = useShaderColorName ? shaderColorName : std::string("_Color");
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    std::shared_ptr<Engine::Rendering::Material> material = renderer->material();
    if (!material) continue;
    // The lambdas hold the material by shared pointer, which keeps it alive for as long as the
    // tween can read or write it.
    colorSequence.Join(Engine::Tweening::DOTween::To([material, property] { return material->GetColor(property); },
                                                     [material, property](const Engine::Color& c) {
                                                       material->SetColor(property, c);
                                                     },
                                                     color, duration));
  }
  // Without waiting, or with a duration no longer than the short delay, the colours still change
  // but the step does not depend on the sequence.
  if (waitCompleteAnimation && duration > StepDelays::kShortDelay) {
    Engine::Ptr<ChangeMaterialColor_InteractionBehavior> self(this);
    colorSequence.OnComplete([self] {
      if (self) self->CompleteInteraction();
    });
  } else {
    StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Real);
  }
  colorSequence.Play();
}

}  // namespace Core::Interactable::InteractionBehavior
