#include "game/Features/SimpleAnimation/Presets/MovePreset.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

using Engine::Tweening::Tween;
using Helpers::AnimateType;
using Helpers::SetStartValuesType;

Engine::Vector3 MovePreset::GetDefaultPosition(const Engine::Transform& target) const {
  switch (moveType) {
    case MoveType::World: return target.position();
    case MoveType::Local: return target.localPosition();
    default: return Engine::Vector3(0.0f);
  }
}

Engine::Vector3 MovePreset::GetDefaultPosition(const Engine::UI::RectTransform& target) const {
  if (moveType != MoveType::Anchored) return GetDefaultPosition(static_cast<const Engine::Transform&>(target));
  const Engine::Vector2 at = target.anchoredPosition();
  return Engine::Vector3(at.x, at.y, 0.0f);
}

Engine::Vector3 MovePreset::TargetPosition(const Engine::Vector3& defaultPosition) const {
  return moveTargetType == AnimateType::ToValue ? defaultPosition + offset : defaultPosition;
}

Engine::Vector3 MovePreset::StartPosition(const Engine::Vector3& defaultPosition) const {
  return moveTargetType == AnimateType::ToValue ? defaultPosition : defaultPosition + offset;
}

void MovePreset::SetStartPosition(Engine::Transform& target, const Engine::Vector3& defaultPosition) const {
  const Engine::Vector3 start = StartPosition(defaultPosition);
  switch (moveType) {
    case MoveType::World: target.SetPosition(start); break;
    case MoveType::Local: target.SetLocalPosition(start); break;
    case MoveType::Anchored:
      if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&target)) rect->SetAnchoredPosition(Engine::Vector2(start));
      break;
  }
}

void MovePreset::SetStartPosition(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const {
  if (moveType == MoveType::Anchored) target.SetAnchoredPosition(Engine::Vector2(StartPosition(defaultPosition)));
  else SetStartPosition(static_cast<Engine::Transform&>(target), defaultPosition);
}

void MovePreset::ResetValues(Engine::Transform& target, const Engine::Vector3& defaultPosition) const {
  switch (moveType) {
    case MoveType::World: target.SetPosition(defaultPosition); break;
    case MoveType::Local: target.SetLocalPosition(defaultPosition); break;
    case MoveType::Anchored:
      if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&target))
        rect->SetAnchoredPosition(Engine::Vector2(defaultPosition));
      break;
  }
}

void MovePreset::ResetValues(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const {
  if (moveType == MoveType::Anchored) target.SetAnchoredPosition(Engine::Vector2(defaultPosition));
  else ResetValues(static_cast<Engine::Transform&>(target), defaultPosition);
}

Tween MovePreset::BaseTween(Engine::Transform& target, const Engine::Vector3& defaultPosition) const {
  switch (moveType) {
    case MoveType::World: return Engine::Tweening::DOMove(target, TargetPosition(defaultPosition), animationTime);
    case MoveType::Local: return Engine::Tweening::DOLocalMove(target, TargetPosition(defaultPosition), animationTime);
    default: return Tween();
  }
}

Tween MovePreset::BaseTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const {
  if (moveType != MoveType::Anchored) return BaseTween(static_cast<Engine::Transform&>(target), defaultPosition);
  return Engine::UI::DOAnchorPos(target, Engine::Vector2(TargetPosition(defaultPosition)), animationTime);
}

std::function<void()> MovePreset::CompletionStep(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                                                 std::function<void()> onAnimationEndCallback, bool rectVariant) const {
  Engine::Ptr<Engine::Transform> targetRef(&target);
  // A copy of the settings the reset reads, so the step stays valid whatever happens to the preset.
  MovePreset settings = *this;
  return [targetRef, defaultPosition, settings, rectVariant, callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
    if (!settings.isResetValuesOnCompleted || !targetRef) return;
    auto* rect = rectVariant ? dynamic_cast<Engine::UI::RectTransform*>(targetRef.get()) : nullptr;
    if (rect) settings.ResetValues(*rect, defaultPosition);
    else settings.ResetValues(*targetRef, defaultPosition);
  };
}

Tween MovePreset::CreateTween(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                              std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::Transform> targetRef(&target);
  MovePreset settings = *this;
  auto sequence = Engine::Tweening::DOTween::Sequence();
  sequence.AppendCallback([targetRef, defaultPosition, settings] {
    if (settings.setStartValues == SetStartValuesType::OnDelayEnd && targetRef)
      settings.SetStartPosition(*targetRef, defaultPosition);
  });
  Tween move = BaseTween(target, defaultPosition);
  if (move.IsActive()) {
    move.SetUpdate(Engine::Tweening::UpdateType::Normal);
    ApplyPresetTail(move, *this,
                    CompletionStep(target, defaultPosition, std::move(onAnimationEndCallback), false));
    sequence.Append(move);
  }
  sequence.Pause();
  return sequence;
}

Tween MovePreset::CreateTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition,
                              std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::UI::RectTransform> targetRef(&target);
  MovePreset settings = *this;
  Tween move = BaseTween(target, defaultPosition);
  move.OnStart([targetRef, defaultPosition, settings] {
        if (settings.setStartValues == SetStartValuesType::OnDelayEnd && targetRef)
          settings.SetStartPosition(*targetRef, defaultPosition);
      })
      .SetUpdate(Engine::Tweening::UpdateType::Normal);
  return PausedPresetTween(move, *this,
                           CompletionStep(target, defaultPosition, std::move(onAnimationEndCallback), true));
}

}  // namespace Features::SimpleAnimation::Presets
