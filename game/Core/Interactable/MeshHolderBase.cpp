/*
 * Keeps the starting look of a holder and plays the pop, a move and a scale that run together.
 * Subclasses supply the reading and writing of the mesh.
 */
#include "game/Core/Interactable/MeshHolderBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

void MeshHolderBase::Awake() { defaultMeshData = CreateDefaultMeshData(); }

void MeshHolderBase::SetMesh(const MeshData* meshData) {
  // A null look leaves the current mesh in place.
  if (!meshData) return;
  SetMesh(meshData->mesh, meshData->materials);
}

void MeshHolderBase::Animate() {
  if (disableAnimation) return;
  // Its end actions put the pose back and raise the completion of the previous pop.
  animationSequence.Complete();
  Engine::Transform* self = transform();
  // Read after the old pop is completed. With a rest scale of 1, a pop cut off at 0.4 would
  // otherwise make 0.4 the new target.
  const Engine::Vector3 targetScale = self->localScale();
  const Engine::Vector3 startPosition = self->localPosition();
  self->SetLocalScale(startScale);
  Engine::Ptr<Engine::Transform> pose = self;
  auto move =
      DOLocalMove(*self, startPosition + moveOffset, moveTime).SetEase(moveCurve).OnComplete([pose, startPosition] {
        if (pose) pose->SetLocalPosition(startPosition);
      });
  auto scale = DOScale(*self, targetScale, scaleTime).SetEase(scaleCurve).OnComplete([pose, targetScale] {
    if (pose) pose->SetLocalScale(targetScale);
  });
  // Join starts the scale with the move, so the sequence lasts as long as the longer of the two.
  animationSequence = DOTween::Sequence().Append(move).Join(scale).SetLink(*gameObject()).OnComplete([this] {
    OnCompleteAnimation.Invoke();
  });
  animationSequence.Play();
  if (changeMeshVfx) changeMeshVfx->Play();
}

}  // namespace Core::Interactable
