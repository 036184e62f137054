#pragma once
// Scenery that wobbles (a punch of its scale and a shake of its rotation) when the player bumps
// into it; it cannot be set off again until the first of the two effects has ended.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/IInteractable.h"

namespace Core::Interactions {

class PunchTrigger : public Engine::Behaviour, public IInteractable {
 public:
  Engine::Ptr<Engine::Transform> target;
  Engine::Vector3 punchScale{0.2f};
  Engine::Vector3 punchRotation{0.0f, 15.0f, 0.0f};
  int punchScaleVibrato = 10;
  int punchRotationVibrato = 10;
  float punchTime = 0.5f;
  Engine::Tweening::Ease punchCurve = Engine::Tweening::Ease::OutQuad;

  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override { isInteractionEnabled = value; }
  void Interact(Core::Characters::IInteractableObject* character) override;

 protected:
  void OnDestroy() override;

  Engine::Tweening::Tween punchTween;
  Engine::Tweening::Tween rotationTween;
  bool isInteractionEnabled = true;
};

}  // namespace Core::Interactions
