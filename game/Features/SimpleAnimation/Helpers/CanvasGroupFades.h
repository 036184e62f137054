#pragma once
// The plain appear and disappear of a window's content: its canvas group fades in when shown and
// out when hidden, over the fade preset's 0.3 s.
#include "engine/core/GameObject.h"
#include "game/Features/SimpleAnimation/Core/AddAnimation.h"
#include "game/Features/SimpleAnimation/OnDisable/OnDisableAnimations.h"
#include "game/Features/SimpleAnimation/OnEnable/OnEnableAnimations.h"

namespace Features::SimpleAnimation::Helpers {

inline void AddCanvasGroupFades(Engine::GameObject& object) {
  Core::AddAnimation<OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(object);
  Core::AddAnimation<OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>(object);
}

}  // namespace Features::SimpleAnimation::Helpers
