#pragma once
// Plays or stops a blend-shape animation, on a fixed animator or on the served customer's, and
// completes at once.
#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "game/Core/BlendShapeAnimator/BlendShapeAnimator.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class BlendShapePlayer_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class PlayerMode : int32_t { Play = 0, Stop = 1 };

  Engine::Ptr<Core::BlendShapeAnimator> animator;
  // Lists the shape names in the editor.
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMesh;
  bool fromContext = false;
  std::string blendShape;
  BlendShapeChannelKeys blendShapeChannel = BlendShapeChannelKeys::Channel_0;
  PlayerMode playerMode = PlayerMode::Play;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
