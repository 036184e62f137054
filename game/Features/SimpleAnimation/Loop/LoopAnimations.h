#pragma once
// The loop animations: started by the show operation through the object's loop helper, stopped
// by the hide, finished at once when the object is deactivated.
#include "game/Features/SimpleAnimation/Core/AnimationMembers.h"
#include "game/Features/SimpleAnimation/Loop/LoopAnimationBase.h"
#include "game/Features/SimpleAnimation/Presets/LoopGradientPreset.h"
#include "game/Features/SimpleAnimation/Presets/LoopPresets.h"

namespace Features::SimpleAnimation::LoopAnimations {

class LoopCanvasGroupFadeAnimation
    : public Core::CanvasGroupFadeMember<LoopAnimationBase, Presets::LoopFadePreset, false> {};
class LoopFadeAnimation : public Core::GraphicFadeMember<LoopAnimationBase, Presets::LoopFadePreset, false> {};

class LoopGradientAnimation : public Core::AnimationMember<LoopAnimationBase, Presets::LoopGradientPreset> {
 public:
  Engine::Ptr<Engine::UI::UIGradient> workGradient;

  Engine::UI::UIGradient* WorkGradient() {
    if (!workGradient) workGradient = GetComponent<Engine::UI::UIGradient>();
    return workGradient.get();
  }
  static void AddRequirements(Engine::GameObject& object) {
    if (!object.GetComponent<Engine::UI::UIGradient>()) object.AddComponent<Engine::UI::UIGradient>();
  }
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    Engine::UI::UIGradient* gradient = WorkGradient();
    if (!gradient) return Missing("gradient effect", gameObject(), onAnimationEndCallback);
    PlayTween(settings.CreateTween(*gradient, std::move(onAnimationEndCallback)));
  }
};

// Never calls back, even at the end of a finite loop count.
class LoopMoveAnimation : public Core::MoveMember<LoopAnimationBase, Presets::LoopMovePreset, Core::MoveCallback::None> {};
class LoopPunchAnimation : public Core::TransformMember<LoopAnimationBase, Presets::LoopPunchPreset> {};
class LoopRotateAnimation : public Core::RotateMember<LoopAnimationBase, Presets::LoopRotatePreset> {};
class LoopScaleAnimation : public Core::TransformMember<LoopAnimationBase, Presets::LoopScalePreset> {};
class LoopShakeAnimation : public Core::TransformMember<LoopAnimationBase, Presets::LoopShakePreset> {};

}  // namespace Features::SimpleAnimation::LoopAnimations
