#pragma once
#include "game/Core/Audio/AudioService.h"

namespace Content {

// The mixer, the sound definitions and the music of each location.
void FillAudioService(Infrastructure::Services::AudioService& audio);

}  // namespace Content
