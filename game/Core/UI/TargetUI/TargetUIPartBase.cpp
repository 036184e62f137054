#include "game/Core/UI/TargetUI/TargetUIPartBase.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::UI::TargetUI {

void TargetUIPartBase::Init(TargetUITargetBase* followed) {
  target = followed;
  workCamera = Engine::Camera::main();
}

void TargetUIPartBase::Update() {
  if (target && workCamera) UpdateMarkerPosition();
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
  v.z = 0.0f;
  const Engine::Vector3 c(0.5f, 0.5f, 0.0f);
  const float dt = Engine::Time::deltaTime();
  Engine::Vector3 position = MarkerPosition();
  const float fromCentre = Engine::Distance(v, c);
  if (fromCentre <= centerOffset) {
    const Engine::Vector3 goal = workCamera->WorldToScreenPoint(world);
    position += (goal - position) * Engine::Mathf::Clamp01(inCircleMoveSpeed * dt);
    SetMarkerPosition(position);
    return;
  }
  const Engine::Vector3 u = fromCentre <= 0.00001f ? Engine::Vector3(0.0f) : (v - c) / fromCentre;
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  // Whole-number aspect, as the layout was tuned on portrait phones.
  int a = width > 0 ? height / width : 0;
  if (a <= 0) a = height > 0 ? width / height : 1;
  if (a <= 0) a = 1;
  const Engine::Vector3 ring(0.5f + u.x * centerOffset, 0.5f + (u.y / static_cast<float>(a)) * centerOffset, 0.0f);
  const Engine::Vector3 goal = workCamera->ViewportToScreenPoint(ring);
  const float k = Engine::Mathf::Clamp01(outsideCircleMoveSpeed * dt);
  position.x += (goal.x - position.x) * k;
  position.y += (goal.y - position.y) * k;
  position.z = 0.0f;
  SetMarkerPosition(position);
}

}  // namespace Core::UI::TargetUI
