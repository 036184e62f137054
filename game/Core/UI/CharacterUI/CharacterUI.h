#pragma once
// The widgets over the hero's head; the hero exposes them to the features that fill them.
#include "engine/core/Core.h"

namespace Core::UI {

class ProgressBar;

class CharacterUI : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;

  ::Core::UI::ProgressBar* ProgressBar() const { return progressBar.get(); }
};

}  // namespace Core::UI
