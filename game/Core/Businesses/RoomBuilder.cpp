#include "game/Core/Businesses/RoomBuilder.h"

namespace Core {

namespace {
void SetActiveAll(const std::vector<Engine::Ptr<Engine::Transform>>& list, bool active) {
  for (const auto& t : list)
    if (t) t->gameObject()->SetActive(active);
}
}  // namespace

void RoomBuilder::ManualStart() {
  if (isBuilt_) {
    onBuildImmediately_.Invoke(this);
    EnableRoom(true);
  } else {
    HideRoom();
  }
}

void RoomBuilder::Build() {
  isBuilt_ = true;
  EnableRoom(true);
  StartCoroutine(PlayBuildingAnimations());
}

Engine::Routine RoomBuilder::PlayBuildingAnimations() {
  if (buildAnimationTime > 0.0f) co_await Engine::WaitForSeconds{buildAnimationTime};
  WallsAnimation_OnComplete();
}

void RoomBuilder::EnableRoom(bool enable) {
  SetActiveAll(floor, enable);
  SetActiveAll(walls, enable);
  SetActiveAll(stuff, enable);
  for (const auto& go : showOnBuild)
    if (go) go->SetActive(enable);
}

void RoomBuilder::HideRoom() {
  SetActiveAll(floor, false);
  SetActiveAll(walls, false);
  SetActiveAll(stuff, false);
}

}  // namespace Core
