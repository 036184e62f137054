#pragma once
// The level-up window; raises OnLevelUpModifierUI_Hide when it has finished hiding.
#include "engine/core/Event.h"

namespace Core::UI::Providers {

class LevelUpsUIProvider {
 public:
  static inline Engine::Event<> OnLevelUpModifierUI_Hide;
};

}  // namespace Core::UI::Providers
