/*
 * Runs a marker that has two looks, a pointing arrow and a landing button, and swaps between them
 * as it moves. The base class's follow routine calls UpdateMarkerPosition once a frame; that
 * method tests where the target lies, moves the marker and passes the wanted look to ChangeState,
 * which acts only when isLandButtonNow differs. ShowVisible and HideVisible are a separate fade on
 * the canvas group and share visibilityTween, so a new fade replaces the one still running.
 */
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/dotnet/Format.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"

namespace Core::UI::TargetUI {

void HelicopterSpot_TargetUIPart::Init(TargetUITargetBase* followed) {
  TargetUIPartBase::Init(followed);
  // Set directly, not through ChangeState, so the reset plays no swap animation.
  isLandButtonNow = false;
  if (buttonStateContent) buttonStateContent->gameObject()->SetActive(false);
  if (auto* pad = dynamic_cast<HelicopterSpot_TargetUITarget*>(followed); pad && nameText) {
    nameText->SetText(pad->TargetName());
  }
  if (landButton) {
    // Removed first so that a second Init does not make one press fire twice.
    landButton->onClick.RemoveListener(this, &HelicopterSpot_TargetUIPart::OnLandButtonClick);
    landButton->onClick.AddListener(this, &HelicopterSpot_TargetUIPart::OnLandButtonClick);
  }
}

void HelicopterSpot_TargetUIPart::OnDestroy() {
  TargetUIPartBase::OnDestroy();
  visibilityTween.Kill();
  if (landButton) landButton->onClick.RemoveListener(this, &HelicopterSpot_TargetUIPart::OnLandButtonClick);
}

void HelicopterSpot_TargetUIPart::UpdateDistance(float distance) {
  if (!distanceText) return;
  const auto whole = static_cast<long long>(std::ceil(distance));
  distanceText->SetText(Engine::Format(kDistanceFormat, whole, std::string(kDistanceUnit)));
}

void HelicopterSpot_TargetUIPart::ShowVisible() {
  if (!canvasGroup) return;
  visibilityTween.Kill();
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  visibilityTween = Engine::UI::DOFade(*canvasGroup, 1.0f, kVisibilityTime).OnComplete([group] {
    if (group) group->SetInteractable(true);
  });
}

void HelicopterSpot_TargetUIPart::HideVisible() {
  if (!canvasGroup) return;
  // Killed before the group is locked: a fade-in left running would unlock it again on completing.
  visibilityTween.Kill();
  canvasGroup->SetInteractable(false);
  visibilityTween = Engine::UI::DOFade(*canvasGroup, 0.0f, kVisibilityTime);
}

void HelicopterSpot_TargetUIPart::UpdateMarkerPosition() {
  if (!target || !workCamera) return;
  const Engine::Vector3 world = target->transform()->position();
  const Engine::Vector3 s = workCamera->WorldToScreenPoint(world);
  const Engine::Vector3 v = workCamera->WorldToViewportPoint(world);
  Engine::Vector2 probe(s.x, s.y);
  // The offsets move only the tested point, not the goal. In each pair x serves the lower half of
  // the view and y the upper half, so with 100 a target at screen x 900 in the right half is
  // tested at 1000.
  if (v.x < 0.5f) probe.x += xScreenBoderOffset.x;
  if (v.x > 0.5f) probe.x += xScreenBoderOffset.y;
  if (v.y < 0.5f) probe.y += yScreenBoderOffset.x;
  if (v.y > 0.5f) probe.y += yScreenBoderOffset.y;
  if (ParentContains(probe)) {
    Engine::Vector3 position = MarkerPosition();
    // Nothing in this branch asks for the other look, so the button stays until the tested point
    // leaves the parent.
    if (Engine::Distance(s, position) <= transformStateDistance) ChangeState(true);
    // At speed 8 a 0.02 s frame covers 0.16 of the remaining way; the clamp stops a long frame
    // from overshooting.
    position += (s - position) * Engine::Mathf::Clamp01(moveToLandTargetSpeed * Engine::Time::deltaTime());
    SetMarkerPosition(position);
    return;
  }
  Engine::Vector3 own = workCamera->ScreenToViewportPoint(MarkerPosition());
  own.z = 0.0f;
  const Engine::Vector3 out = own - Engine::Vector3(0.5f, 0.5f, 0.0f);
  const float length = Engine::Magnitude(out);
  // The direction comes from the marker's own place, not the target's. Almost at the centre there
  // is no direction to divide out, so the arrow keeps its last one.
  if (targetArrow && length > 0.00001f) targetArrow->SetUp(out / length);
  ChangeState(false);
  TargetUIPartBase::UpdateMarkerPosition();
}

void HelicopterSpot_TargetUIPart::ChangeState(bool toButton) {
  if (isLandButtonNow == toButton) return;
  isLandButtonNow = toButton;
  namespace Tw = Engine::Tweening;
  Engine::Transform* leaving = toButton ? targetStateContent.get() : buttonStateContent.get();
  Engine::Transform* coming = toButton ? buttonStateContent.get() : targetStateContent.get();
  for (Engine::Transform* content : {leaving, coming}) {
    if (!content) continue;
    // Finishing older tweens also runs their completions, and a shrink's completion switches its
    // content off. This must therefore happen before the coming content is switched on below.
    Tw::DOTween::Complete(content);
    // One full turn about the screen axis on top of the present rotation.
    Tw::DOLocalRotate(*content, Engine::Vector3(0.0f, 0.0f, 360.0f), transformStateTime, Tw::RotateMode::LocalAxisAdd)
        .SetEase(Tw::Ease::OutBack);
  }
  if (leaving) {
    Engine::Ptr<Engine::Transform> t(leaving);
    Tw::DOScale(*leaving, 0.0f, transformStateTime * 0.5f).SetEase(Tw::Ease::InBack).OnComplete([t] {
      if (!t) return;
      t->SetLocalScale(Engine::Vector3(1.0f));
      t->gameObject()->SetActive(false);
    });
  }
  if (coming) {
    Engine::Ptr<Engine::Transform> t(coming);
    // Shown from nothing as the growth starts.
    t->SetLocalScale(Engine::Vector3(0.0f));
    t->gameObject()->SetActive(true);
    Tw::DOScale(*coming, 1.0f, transformStateTime).SetEase(Tw::Ease::OutBack);
  }
}

Engine::Routine HelicopterSpot_TargetUIPart::PadHide() { co_await HideRoutine(); }

Engine::RoutineHandle HelicopterSpot_TargetUIPart::Hide() { return StartCoroutine(PadHide()); }

void HelicopterSpot_TargetUIPart::OnLandButtonClick() { OnLandingButtonClick.Invoke(this); }

}  // namespace Core::UI::TargetUI
