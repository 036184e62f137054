#pragma once
// A beauty-salon customer's helper. Only its own progress bar lives here so far; the hair and body
// look components come with the salon.
#include "engine/core/Component.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Characters::Actors::Helpers {

class BS_ActorHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;

  Core::UI::ProgressBar* ProgressBar() const { return progressBar.get(); }
};

}  // namespace Core::Characters::Actors::Helpers
