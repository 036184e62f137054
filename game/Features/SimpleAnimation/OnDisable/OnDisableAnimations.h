#pragma once
// The on-disable animations: played by the object's on-disable helper before it is hidden; the
// hide waits for every one of them.
#include "game/Features/SimpleAnimation/Core/AnimationMembers.h"
#include "game/Features/SimpleAnimation/OnDisable/OnDisableAnimationBase.h"
#include "game/Features/SimpleAnimation/Presets/FadePreset.h"
#include "game/Features/SimpleAnimation/Presets/MovePreset.h"
#include "game/Features/SimpleAnimation/Presets/PunchPreset.h"
#include "game/Features/SimpleAnimation/Presets/RotatePreset.h"
#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"
#include "game/Features/SimpleAnimation/Presets/ShakePreset.h"
#include "game/Features/SimpleAnimation/Presets/TextPresets.h"

namespace Features::SimpleAnimation::OnDisableAnimations {

class OnDisableCanvasGroupFadeAnimation : public Core::CanvasGroupFadeMember<OnDisableAnimationBase, Presets::FadePreset> {
 public:
  OnDisableCanvasGroupFadeAnimation() {
    settings.startAlpha = 1.0f;
    settings.targetAlpha = 0.0f;
  }
};

class OnDisableFadeAnimation : public Core::GraphicFadeMember<OnDisableAnimationBase, Presets::FadePreset> {
 public:
  OnDisableFadeAnimation() {
    settings.startAlpha = 1.0f;
    settings.targetAlpha = 0.0f;
  }
};

class OnDisableMoveAnimation
    : public Core::MoveMember<OnDisableAnimationBase, Presets::MovePreset, Core::MoveCallback::Pass> {};
class OnDisableRotateAnimation : public Core::RotateMember<OnDisableAnimationBase, Presets::RotatePreset> {};
class OnDisableScaleAnimation : public Core::TransformMember<OnDisableAnimationBase, Presets::ScalePreset> {};

class OnDisableTextFadeAnimation : public Core::TextMember<OnDisableAnimationBase, Presets::TextFadePreset> {
 public:
  OnDisableTextFadeAnimation() {
    settings.startAlpha = 1.0f;
    settings.targetAlpha = 0.0f;
  }
};

class OnDisableTextMoveAnimation : public Core::TextMember<OnDisableAnimationBase, Presets::TextMovePreset> {};

}  // namespace Features::SimpleAnimation::OnDisableAnimations

// These two were authored under the on-enable namespace, though they belong to the on-disable
// group; saved references name them there.
namespace Features::SimpleAnimation::OnEnableAnimations {

class OnDisablePunchAnimation
    : public Core::TransformMember<OnDisableAnimations::OnDisableAnimationBase, Presets::PunchPreset> {};
class OnDisableShakeAnimation
    : public Core::TransformMember<OnDisableAnimations::OnDisableAnimationBase, Presets::ShakePreset> {};

}  // namespace Features::SimpleAnimation::OnEnableAnimations
