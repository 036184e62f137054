#pragma once
// The level-up window: Init prepares it with the new level and the offered bonuses (none for the
// plain banner), Show queues it and, with bonuses, opens the choice window (made once from its
// template under the UI root); Hide closes it and raises OnLevelUpModifierUI_Hide.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Core::StatsSystem::LevelModifiers {
class LevelModifierBase;
}
namespace Core::UI {
class LevelUpModifierUI;
}

namespace Core::UI::Providers {

class LevelUpsUIProvider {
 public:
  using Choices = std::vector<::Core::StatsSystem::LevelModifiers::LevelModifierBase*>;

  static inline Engine::Event<> OnLevelUpModifierUI_Hide;

  // The choice window's template and draw order.
  static inline const char* const kChoiceWindowTemplate = "UI/LevelUpModifierUI";
  static inline int generalOrder = 3;

  // What the window shows: the level, and whether it offers choices (and which).
  static inline int level = 0;
  static inline bool hasChoices = false;
  static inline Choices choices;
  // Windows queued and not yet hidden.
  static inline int queuedWindows = 0;
  static inline Engine::Ptr<LevelUpModifierUI> spawnedWindow;

  static void Init(int newLevel, const Choices* offered);
  static void Show();
  // Without a window there is nothing to hide and nothing to announce.
  static void Hide();
  static bool IsChoiceWindowShowed();
  static void ResetForNewRun();
};

}  // namespace Core::UI::Providers
