/*
 * Sets a marker up for its target and then moves it from a routine that runs until a hide has
 * finished or the host stops it. Init stores the camera, the parent and the target before starting
 * that routine, which fades the marker in, waits for a camera and calls the virtual
 * UpdateMarkerPosition once a frame. Show and Hide run the same Fade; Hide also keeps isHiding set
 * for its length, which outside code can poll through IsHiding.
 */
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::UI::TargetUI {

void TargetUIPartBase::Init(TargetUITargetBase* followed) {
  workCamera = Engine::Camera::main();
  rectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  if (auto* parent = transform()->parent())
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(parent)) parrentRectTransform = Engine::Ptr<Engine::UI::RectTransform>(rect);
  target = followed;
  // Starts invisible, since the follow routine begins with a fade up to full alpha.
  if (canvasGroup) canvasGroup->SetAlpha(0.0f);
  // A second Init must not leave two routines moving the same marker.
  if (updatePositionRoutine.valid()) StopCoroutine(updatePositionRoutine);
  updatePositionRoutine = StartCoroutine(UpdatePosition());
  if (showTargetButton) {
    showTargetButton->onClick.RemoveListener(this, &TargetUIPartBase::OnShowTargetButtonClick);
    showTargetButton->onClick.AddListener(this, &TargetUIPartBase::OnShowTargetButtonClick);
  }
}

// A routine stopped with its host never ends its hide.
void TargetUIPartBase::OnDisable() { isHiding = false; }

void TargetUIPartBase::OnDestroy() {
  if (showTargetButton) showTargetButton->onClick.RemoveListener(this, &TargetUIPartBase::OnShowTargetButtonClick);
}

Engine::Routine TargetUIPartBase::UpdatePosition() {
  // Linked to this marker so that the fade does not outlive it.
  if (canvasGroup) Engine::UI::DOFade(*canvasGroup, 1.0f, kAppearTime).SetLink(*this);
  co_await Engine::WaitWhile([this] { return !workCamera; });
  while (true) {
    UpdateMarkerPosition();
    co_await Engine::NextFrame{};
  }
}

Engine::Routine TargetUIPartBase::Fade(float alpha, float duration) {
  if (canvasGroup) Engine::UI::DOFade(*canvasGroup, alpha, duration).SetLink(*this);
  // The fade runs on game time too, so it has ended by then.
  co_await Engine::WaitForSeconds{duration};
}

Engine::RoutineHandle TargetUIPartBase::Show() { return StartCoroutine(Fade(1.0f, kShowTime)); }

Engine::Routine TargetUIPartBase::HideRoutine() {
  isHiding = true;
  co_await Fade(0.0f, kHideTime);
  isHiding = false;
  // Stopped only after the fade, so the marker keeps following its target while it disappears.
  if (updatePositionRoutine.valid()) StopCoroutine(updatePositionRoutine);
  updatePositionRoutine = {};
}

Engine::RoutineHandle TargetUIPartBase::Hide() { return StartCoroutine(HideRoutine()); }

void TargetUIPartBase::EnableShowButton() {
  if (showTargetButton) showTargetButton->SetInteractable(true);
}

// Kept pressable, as the marker has always behaved.
void TargetUIPartBase::DisableShowButton() {
  if (showTargetButton) showTargetButton->SetInteractable(true);
}

void TargetUIPartBase::OnShowTargetButtonClick() {
  OnShowTargetClick.Invoke(this, target.get());
  DisableShowButton();
}

Engine::Vector3 TargetUIPartBase::MarkerPosition() const { return transform()->position(); }
void TargetUIPartBase::SetMarkerPosition(const Engine::Vector3& position) { transform()->SetPosition(position); }

bool TargetUIPartBase::ParentContains(const Engine::Vector2& p) const {
  if (parrentRectTransform) return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*parrentRectTransform, p);
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(Engine::Screen::width()) &&
         p.y <= static_cast<float>(Engine::Screen::height());
}

void TargetUIPartBase::UpdateMarkerPosition() {
  if (!target || !workCamera) return;
  const Engine::Vector3 world = target->transform()->position();
  Engine::Vector3 v = workCamera->WorldToViewportPoint(world);
  // Depth is dropped so that the distance from the centre is measured in the view plane alone.
  v.z = 0.0f;
  const Engine::Vector3 c(0.5f, 0.5f, 0.0f);
  const float dt = Engine::Time::deltaTime();
  Engine::Vector3 position = MarkerPosition();
  const float fromCentre = Engine::Distance(v, c);
  // The radius is in viewport units: with 0.3, a target at (0.7, 0.5) is 0.2 from the centre and
  // the marker heads straight for it, while one at (0.9, 0.5) sends it to the ring.
  if (fromCentre <= centerOffset) {
    const Engine::Vector3 goal = workCamera->WorldToScreenPoint(world);
    position += (goal - position) * Engine::Mathf::Clamp01(inCircleMoveSpeed * dt);
    SetMarkerPosition(position);
    return;
  }
  // A target at the very centre has no direction; zero avoids the division and makes the ring
  // point the centre itself.
  const Engine::Vector3 u = fromCentre <= 0.00001f ? Engine::Vector3(0.0f) : (v - c) / fromCentre;
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  // Whole-number aspect, as the layout was tuned on portrait phones.
  int a = width > 0 ? height / width : 0;
  // Integer division gives 0 for a landscape screen, so the ratio is turned over: 1080 by 2400
  // gives 2 above, while 1920 by 1080 gives 0 and then 1 here.
  if (a <= 0) a = height > 0 ? width / height : 1;
  // Still 0 when the width is 0; a is a divisor below.
  if (a <= 0) a = 1;
  // The vertical reach is divided by the aspect: with a at 2 and a target straight up, the ring
  // point is (0.5, 0.65) instead of (0.5, 0.8).
  const Engine::Vector3 ring(0.5f + u.x * centerOffset, 0.5f + (u.y / static_cast<float>(a)) * centerOffset, 0.0f);
  const Engine::Vector3 goal = workCamera->ViewportToScreenPoint(ring);
  const float k = Engine::Mathf::Clamp01(outsideCircleMoveSpeed * dt);
  position.x += (goal.x - position.x) * k;
  position.y += (goal.y - position.y) * k;
  position.z = 0.0f;
  SetMarkerPosition(position);
}

}  // namespace Core::UI::TargetUI
