#pragma once
// The base of every loop animation: it belongs to the loop helper of its object.
#include "game/Features/SimpleAnimation/Core/SimpleAnimationBase.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation::LoopAnimations {

class LoopAnimationBase : public Core::SimpleAnimationBase<LoopAnimationBase, Helpers::SimpleAnimationLoopHelper> {};

}  // namespace Features::SimpleAnimation::LoopAnimations
