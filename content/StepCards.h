#pragma once
// The step cards of a steps tutorial window as authored: a card per caption in order, and the
// information line under them whose close button hides the window.
#include <string>
#include <vector>

#include "game/Core/UI/StepsTutorialUI/StepsTutorialData.h"

namespace Content {

// Templates keyed `key` + "_Card_" + n and `key` + "_DownInfo".
Core::UI::StepsTutorialData StepCards(const std::string& key, const std::vector<std::string>& captions);

}  // namespace Content
