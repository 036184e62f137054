#pragma once
// The base of every on-enable animation: it belongs to the on-enable helper of its object.
#include "game/Features/SimpleAnimation/Core/SimpleAnimationBase.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation::OnEnableAnimations {

class OnEnableAnimationBase : public Core::SimpleAnimationBase<OnEnableAnimationBase, Helpers::SimpleAnimationOnEnableHelper> {};

}  // namespace Features::SimpleAnimation::OnEnableAnimations
