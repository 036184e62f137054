#pragma once
// Links a character bar to its two opening animations, which the leaderboard window drives while
// it first opens.
#include "engine/core/Component.h"
#include "game/Helpers/OnEnableAnimations/OnEnableGroupFadeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"

namespace Features::Leaderboard::Foundation::UI {

class CharacterBarLinkHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<::Helpers::OnEnableAnimations::OnEnableGroupFadeAnim> onEnableGroupFadeAnimation;
  Engine::Ptr<::OnEnableMoveAnim> onEnableMoveAnimation;
};

}  // namespace Features::Leaderboard::Foundation::UI
