#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
// At rest means within this distance of the start position, the bound included.
constexpr float kRestDistance = 0.05f;
}  // namespace

void OnEnableMoveAnim::Awake() {
  if (!manualInit) Init();
}

void OnEnableMoveAnim::OnEnable() {
  if (manualStart || !isWork_ || !isInited) return;
  SetToStartPos();
  StartAfterRandomDelay([this] { PlayAnimation(); });
}

void OnEnableMoveAnim::OnDisable() {
  if (isWork_ || isInited) StopAnimation();
}

void OnEnableMoveAnim::Init() {
  startPosition = Target()->localPosition();
  isInited = true;
}

void OnEnableMoveAnim::ReinitStartPos() { startPosition = Target()->localPosition(); }

void OnEnableMoveAnim::SetToStartPos() {
  if (!isMoveToStart) return;
  Engine::Transform* target = Target();
  if (Engine::Distance(target->localPosition(), startPosition) > kRestDistance) return;
  target->SetLocalPosition(target->localPosition() + offset);
}

void OnEnableMoveAnim::PlayAnimation(std::function<void()> callback) {
  Engine::Transform* target = Target();
  Engine::Vector3 end = target->localPosition() + offset;
  if (isMoveToStart) {
    SetToStartPos();
    end = startPosition;
  }
  moveTween = Engine::Tweening::DOLocalMove(*target, end, duration).SetEase(ease).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void OnEnableMoveAnim::StopAnimation() {
  delayTween.Kill(false);
  moveTween.Kill(false);
  Target()->SetLocalPosition(startPosition);
}

void OnEnableMoveAnim::Test() {
  StopAnimation();
  ReinitStartPos();
  isInited = true;
  SetToStartPos();
  PlayAnimation();
}
