#pragma once
// The audio asset's master switches.

namespace Audio {

class AudioRemoteData {
 public:
  bool IsMusicEnabled = true;
  bool IsSoundsEnabled = true;
};

}  // namespace Audio
