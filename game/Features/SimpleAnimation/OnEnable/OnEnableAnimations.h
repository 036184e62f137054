#pragma once
// The on-enable animations: played by the object's on-enable helper when it is shown.
#include "game/Features/SimpleAnimation/Core/AnimationMembers.h"
#include "game/Features/SimpleAnimation/OnEnable/OnEnableAnimationBase.h"
#include "game/Features/SimpleAnimation/Presets/FadePreset.h"
#include "game/Features/SimpleAnimation/Presets/MovePreset.h"
#include "game/Features/SimpleAnimation/Presets/PunchPreset.h"
#include "game/Features/SimpleAnimation/Presets/RotatePreset.h"
#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"
#include "game/Features/SimpleAnimation/Presets/ShakePreset.h"
#include "game/Features/SimpleAnimation/Presets/TextPresets.h"

namespace Features::SimpleAnimation::OnEnableAnimations {

class OnEnableCanvasGroupFadeAnimation : public Core::CanvasGroupFadeMember<OnEnableAnimationBase, Presets::FadePreset> {
 public:
  OnEnableCanvasGroupFadeAnimation() {
    settings.startAlpha = 0.0f;
    settings.targetAlpha = 1.0f;
  }
};

class OnEnableFadeAnimation : public Core::GraphicFadeMember<OnEnableAnimationBase, Presets::FadePreset> {
 public:
  OnEnableFadeAnimation() {
    settings.startAlpha = 0.0f;
    settings.targetAlpha = 1.0f;
  }
};

// Its ended tween is kept alive, so the handle stays valid after the move.
class OnEnableMoveAnimation
    : public Core::MoveMember<OnEnableAnimationBase, Presets::MovePreset, Core::MoveCallback::PassKeepAlive> {};

class OnEnablePunchAnimation : public Core::TransformMember<OnEnableAnimationBase, Presets::PunchPreset> {};
class OnEnableRotateAnimation : public Core::RotateMember<OnEnableAnimationBase, Presets::RotatePreset> {};
class OnEnableScaleAnimation : public Core::TransformMember<OnEnableAnimationBase, Presets::ScalePreset> {};
class OnEnableShakeAnimation : public Core::TransformMember<OnEnableAnimationBase, Presets::ShakePreset> {};

class OnEnableTextFadeAnimation : public Core::TextMember<OnEnableAnimationBase, Presets::TextFadePreset> {
 public:
  OnEnableTextFadeAnimation() {
    settings.startAlpha = 0.0f;
    settings.targetAlpha = 1.0f;
  }
};

class OnEnableTextMoveAnimation : public Core::TextMember<OnEnableAnimationBase, Presets::TextMovePreset> {};

}  // namespace Features::SimpleAnimation::OnEnableAnimations
