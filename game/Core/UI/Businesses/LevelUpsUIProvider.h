#pragma once
// The level-up window: Init prepares it with the new level and the offered bonuses (none for the
// plain banner), Show queues it, Hide closes it and raises OnLevelUpModifierUI_Hide.
#include <vector>

#include "engine/core/Event.h"

namespace Core::StatsSystem::LevelModifiers {
class LevelModifierBase;
}

namespace Core::UI::Providers {

class LevelUpsUIProvider {
 public:
  using Choices = std::vector<::Core::StatsSystem::LevelModifiers::LevelModifierBase*>;

  static inline Engine::Event<> OnLevelUpModifierUI_Hide;

  // What the window shows: the level, and whether it offers choices (and which).
  static inline int level = 0;
  static inline bool hasChoices = false;
  static inline Choices choices;
  // Windows queued and not yet hidden.
  static inline int queuedWindows = 0;

  static void Init(int newLevel, const Choices* offered) {
    level = newLevel;
    hasChoices = offered != nullptr;
    choices = offered ? *offered : Choices{};
  }
  static void Show() { ++queuedWindows; }
  // Without a window there is nothing to hide and nothing to announce.
  static void Hide() {
    if (queuedWindows <= 0) return;
    --queuedWindows;
    OnLevelUpModifierUI_Hide.Invoke();
  }
  static void ResetForNewRun() {
    level = 0;
    hasChoices = false;
    choices.clear();
    queuedWindows = 0;
  }
};

}  // namespace Core::UI::Providers
