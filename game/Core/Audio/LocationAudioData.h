#pragma once
// The music and ambience of one location.
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Audio {

struct LocationAudioData {
  LocationKey locationKey = LocationKey::None;
  AudioKey musicKey = AudioKey::None;
  AudioKey ambientKey = AudioKey::None;
};

}  // namespace Audio
