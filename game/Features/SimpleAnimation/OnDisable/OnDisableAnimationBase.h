#pragma once
// The base of every on-disable animation: it belongs to the on-disable helper of its object.
#include "game/Features/SimpleAnimation/Core/SimpleAnimationBase.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"

namespace Features::SimpleAnimation::OnDisableAnimations {

class OnDisableAnimationBase : public Core::SimpleAnimationBase<OnDisableAnimationBase, Helpers::SimpleAnimationOnDisableHelper> {};

}  // namespace Features::SimpleAnimation::OnDisableAnimations
