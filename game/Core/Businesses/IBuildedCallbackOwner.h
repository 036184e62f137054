#pragma once
// Anything that is built: its completion during play and its already-built state at load.
#include "engine/core/Event.h"

namespace Core {

class IBuildedCallbackOwner {
 public:
  virtual ~IBuildedCallbackOwner() = default;
  // Raised when the owner finishes being built or upgraded during play.
  virtual Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() = 0;
  // Raised at load when the owner was already built in an earlier run.
  virtual Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() = 0;
};

}  // namespace Core
