#pragma once
// Tweens the colour of its renderers' own materials; completes when the tween ends, or 0.01 s
// later (real time) when it does not wait or the tween is too short to wait for.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeMaterialColor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Engine::Renderer>> renderers;
  bool useShaderColorName = false;
  std::string shaderColorName;
  bool waitCompleteAnimation = false;
  Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float duration = 0.5f;
  Engine::Tweening::Sequence colorSequence;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
