/*
 * Scales its own element by the ratio of the target's present height to the stored one. Depending
 * on the flags in updateType, this happens once shortly after enabling, in every Update, or both.
 */
#include "game/Core/UI/Shop/AlignmentScaleFitter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Factory.h"

namespace Core::UI {

void AlignmentScaleFitter::OnValidate() {
  if (!targetRect) return;
  startHeight = targetRect->rect().height;
  startWidth = targetRect->rect().width;
}

void AlignmentScaleFitter::OnEnable() {
  if (!(updateType & OnEnableDelayed)) return;
  // The delayed call tests this pointer before using it, in case the fitter is gone by then.
  Engine::Ptr<AlignmentScaleFitter> self(this);
  delayed_.Kill();
  delayed_ = Engine::Tweening::DOVirtual::DelayedCall(
      0.05f,
      [self] {
        if (self) self->Rescale();
      },
      true);
}

void AlignmentScaleFitter::OnDisable() { delayed_.Kill(); }

void AlignmentScaleFitter::Update() {
  if (updateType & EveryFrame) Rescale();
}

void AlignmentScaleFitter::Rescale() {
  auto* own = Engine::UI::RectOf(*gameObject());
  // Without a reference height there is nothing to scale against.
  if (!own || !targetRect || startHeight <= 0.0f) return;
  // A reference height of 200 and a present height of 150 give a scale of 0.75.
  own->SetLocalScale(Engine::Vector3(targetRect->rect().height / startHeight));
}

}  // namespace Core::UI
