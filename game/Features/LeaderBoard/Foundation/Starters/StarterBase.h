#pragma once
// Something that announces that a feature may start; it takes part in a scene's manual awake pass.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {

class StarterBase : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  std::string uniqueID;
  Engine::Event<> OnCanStart;

  virtual bool IsCanStart() { return false; }
  void ManualAwake() override {}
};

}  // namespace Core
