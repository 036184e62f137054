#pragma once
// A door drawn by a mesh shape: blend shape 0 of each mesh is tweened in turn, one after the other.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/DoorsSystem/AbstractDoor.h"

namespace Core::DoorsSystem {

class BlendShapeDoor : public AbstractDoor {
 public:
  using Ease = Engine::Tweening::Ease;

  std::vector<Engine::Ptr<Engine::SkinnedMeshRenderer>> skinnedMeshes;
  float openBlendValue = 100.0f;
  float closeBlendValue = 0.0f;
  float openTime = 0.3f;
  float closeTime = 0.3f;
  // Eases of the whole sequence.
  Ease openCurve = Ease::OutQuad;
  Ease closeCurve = Ease::OutQuad;
  Engine::Tweening::Sequence blendShapeSequence;

  void Open(Character* character) override;
  void Close() override;

 protected:
  void OnDestroy() override { blendShapeSequence.Kill(); }

 private:
  void BlendTo(float value, float time, Ease ease);
};

}  // namespace Core::DoorsSystem
