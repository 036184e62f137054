#pragma once
// Told by the authoring environment when play in the editor starts or ends; the game never calls it.
#include <cstdint>

namespace Core::Generation {

enum class PlayModeStateChange_Runtime : int32_t {
  EnteredEditMode = 0,
  ExitingEditMode = 1,
  EnteredPlayMode = 2,
  ExitingPlayMode = 3,
};

class IPlayModeChanged {
 public:
  virtual ~IPlayModeChanged() = default;
  virtual void PlayModeStateChanged(PlayModeStateChange_Runtime state) = 0;
};

}  // namespace Core::Generation
