#pragma once
// The one guide line from the player to a target. A request carries an id, so a caller can tell
// whether the line is still its own. For now it keeps the request; drawing the line over the
// navigation mesh comes with the tutorials' guidance.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class PathRenderer : public Engine::DataAsset, public IService {
 public:
  void OnServiceCreated() override {}

  // Replaces any earlier line.
  void ShowPath(Engine::Transform* start, Engine::Transform* end, const std::string& id) {
    startTarget = start;
    endTarget = end;
    pathId = id;
    isShowing = true;
  }
  void HidePath() {
    isShowing = false;
    startTarget = nullptr;
    endTarget = nullptr;
    pathId.clear();
  }
  bool IsPathShowing() const { return isShowing; }
  const std::string& PathId() const { return pathId; }
  Engine::Transform* EndTarget() const { return endTarget.get(); }

 private:
  Engine::Ptr<Engine::Transform> startTarget;
  Engine::Ptr<Engine::Transform> endTarget;
  std::string pathId;
  bool isShowing = false;
};

}  // namespace Infrastructure::Services
