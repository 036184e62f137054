#pragma once
// Access to a transition or shine effect on the owner's own object, looked up on first use.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Effects.h"

namespace Features::Leaderboard::Foundation::UI::Helpers {

template <class TEffect>
class EffectOwner : public Engine::Behaviour {
 public:
  TEffect* Effect() {
    if (!effect_) effect_ = gameObject()->GetComponent<TEffect>();
    return effect_.get();
  }

 private:
  Engine::Ptr<TEffect> effect_;
};

class UITransitionOwner : public EffectOwner<Engine::UI::UITransitionEffect> {
 public:
  Engine::UI::UITransitionEffect* TransitionEffect() { return Effect(); }
};

class UIShinyOwner : public EffectOwner<Engine::UI::UIShiny> {
 public:
  Engine::UI::UIShiny* ShinyEffect() { return Effect(); }
};

}  // namespace Features::Leaderboard::Foundation::UI::Helpers
