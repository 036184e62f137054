#include "game/Core/Businesses/Room.h"

namespace Core {

Engine::Event<Room*> Room::OnBuildComplete_static;

void Room::ManualStart() {
  isUnlocked_ = saveData.isUnlocked;
  if (builder) builder->Init(isUnlocked_);
  for (const auto& b : stuffBuilders)
    if (b) b->Init(isUnlocked_);
  for (const auto& s : upgradableStuff)
    if (s) s->Init();
  if (builder) builder->ManualStart();
  for (const auto& b : stuffBuilders)
    if (b) b->ManualStart();
  for (const auto& s : upgradableStuff)
    if (s) s->Build();
  if (builder && !subscribed_) {
    builder->OnBuildComplete().Add(this, &Room::Builder_OnBuildComplete);
    subscribed_ = true;
  }
}

void Room::StartBuilding() {
  saveData.isUnlocked = true;
  isUnlocked_ = true;
  if (builder) builder->Build();
  for (const auto& b : stuffBuilders)
    if (b) b->TryAutoBuild(RoomBuildStage::Start);
}

void Room::Builder_OnBuildComplete(IBuildedCallbackOwner* /*owner*/) { CompleteBuilding(); }

void Room::CompleteBuilding() {
  OnBuildComplete_static.Invoke(this);
  for (const auto& b : stuffBuilders)
    if (b) b->TryAutoBuild(RoomBuildStage::Complete);
  for (const auto& s : upgradableStuff)
    if (s) s->TryAutoBuild(RoomBuildStage::Complete);
}

void Room::OnDestroy() {
  if (builder && subscribed_) builder->OnBuildComplete().Remove(this, &Room::Builder_OnBuildComplete);
  subscribed_ = false;
}

}  // namespace Core
