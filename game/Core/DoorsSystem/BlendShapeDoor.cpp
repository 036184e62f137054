/*
 * Opens and closes a door by tweening blend shape 0 of its meshes. Open and Close differ only in
 * target, time and ease, and both replace the sequence in progress through BlendTo.
 */
#include "game/Core/DoorsSystem/BlendShapeDoor.h"

#include "engine/tween/DOTween.h"

namespace Core::DoorsSystem {

using namespace Engine::Tweening;

void BlendShapeDoor::Open(Character* /*character*/) { BlendTo(openBlendValue, openTime, openCurve); }

void BlendShapeDoor::Close() { BlendTo(closeBlendValue, closeTime, closeCurve); }

void BlendShapeDoor::BlendTo(float value, float time, Ease ease) {
  // The running sequence would go on writing the weights.
  blendShapeSequence.Kill();
  Sequence sequence = DOTween::Sequence();
  for (auto& mesh : skinnedMeshes) {
    if (!mesh) continue;
    Engine::Ptr<Engine::SkinnedMeshRenderer> target = mesh;
    // The start weight is read from the mesh, so a door closed halfway through opening moves on
    // from where it stands. Appended tweens run in turn: two meshes at 0.5 s take 1 s.
    sequence.Append(DOTween::To([target] { return target ? target->GetBlendShapeWeight(0) : 0.0f; },
                                [target](float w) {
                                  if (target) target->SetBlendShapeWeight(0, w);
                                },
                                value, time));
  }
  sequence.SetEase(ease);
  sequence.Play();
  blendShapeSequence = sequence;
}

}  // namespace Core::DoorsSystem
