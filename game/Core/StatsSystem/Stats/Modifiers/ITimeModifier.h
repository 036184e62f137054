#pragma once
// A modifier that runs for a limited time, counted in whole seconds.
#include <string>

#include "engine/core/Event.h"

namespace Core::StatsSystem::Stats {

struct ModifierWorkTimePart {
  int modifierWorkTimeInSeconds = 0;
  std::string modifierWorkTimeInSeconds_Editor;
};

class ITimeModifier {
 public:
  virtual ~ITimeModifier() = default;
  // The full duration and the seconds already counted.
  virtual ModifierWorkTimePart& TimeSettings() = 0;
  virtual ModifierWorkTimePart& CurrentTimeSettings() = 0;
  virtual Engine::Event<ITimeModifier*, int>& OnModifierTimeChange() = 0;
  virtual Engine::Event<ITimeModifier*>& OnModifierTimeEnd() = 0;
  int LeftTimeInSeconds() {
    return TimeSettings().modifierWorkTimeInSeconds - CurrentTimeSettings().modifierWorkTimeInSeconds;
  }
};

}  // namespace Core::StatsSystem::Stats
