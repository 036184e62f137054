#pragma once
// The offerwall's progression report, as the facade's level completion reaches it: the SDK core
// declares the call and the extension module installs it when the application loads. With none
// installed a completed level reports nothing to the offerwall.
#include <functional>

namespace OrvantaSpace::OfferwallHook {

void Install(std::function<void(int level)> sendProgression);
// Hands the completed level to the installed report; nothing when none is installed.
void SendProgressionAdjustEvent(int level);

}  // namespace OrvantaSpace::OfferwallHook
