#include "game/Core/Businesses/Room.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core {

Engine::Event<Room*> Room::OnBuildComplete_static;

void Room::ManualStart() {
  if (Engine::PlayerPrefs::HasKey(saveData.uniqueID))
    saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<SaveData>(saveData.uniqueID);
  isUnlocked_ = saveData.isUnlocked;
  if (builder) builder->Init(isUnlocked_);
  for (const auto& b : stuffBuilders)
    if (b) b->Init(isUnlocked_);
  for (const auto& s : upgradableStuff)
    if (s) s->Init();
  if (builder) builder->ManualStart();
  for (const auto& h : rvHolders)
    if (h) h->gameObject()->SetActive(isUnlocked_);
  for (const auto& b : stuffBuilders)
    if (b) b->ManualStart();
  for (const auto& s : upgradableStuff)
    if (s) s->Build();
  if (builder && !subscribed_) {
    builder->OnBuildComplete().Add(this, &Room::Builder_OnBuildComplete);
    subscribed_ = true;
  }
  if (isUnlocked_) CatchUpAutomaticBuilds();
}

void Room::CatchUpAutomaticBuilds() {
  for (const auto& b : stuffBuilders)
    if (b && b->isAutoBuildOnRoomBuilded && b->roomBuildStage == RoomBuildStage::Complete && !b->IsBuilded())
      b->TryAutoBuild(RoomBuildStage::Complete);
  for (const auto& s : upgradableStuff)
    if (s && s->isAutoBuildWithRoom && s->saveData.level == 0) s->TryAutoBuild(RoomBuildStage::Complete);
}

void Room::StartBuilding() {
  if (unlockCamera) unlockCamera->gameObject()->SetActive(true);
  saveData.isUnlocked = true;
  isUnlocked_ = true;
  ::Core::Infrastructure::Saves::SaveLoadSystem::Save(saveData.uniqueID, saveData);
  if (builder) builder->Build();
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  Engine::Haptics::Medium();
  for (const auto& b : stuffBuilders)
    if (b) b->TryAutoBuild(RoomBuildStage::Start);
}

void Room::Builder_OnBuildComplete(IBuildedCallbackOwner* /*owner*/) { CompleteBuilding(); }

void Room::CompleteBuilding() {
  for (const auto& h : rvHolders)
    if (h) h->gameObject()->SetActive(true);
  if (unlockCamera) unlockCamera->gameObject()->SetActive(false);
  if (::Infrastructure::Services::AdsProvider::IsInterstitialAvailable("int_room_purchased", 0))
    ::Infrastructure::Services::AdsProvider::ShowInterstitial("int_room_purchased");
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Room_Build_Complete_1, nullptr);
  OnBuildComplete_static.Invoke(this);
  for (const auto& b : stuffBuilders)
    if (b) b->TryAutoBuild(RoomBuildStage::Complete);
  bool upgradeStarted = false;
  for (const auto& s : upgradableStuff)
    if (s && s->TryAutoBuild(RoomBuildStage::Complete)) upgradeStarted = true;
  if (!upgradeStarted)
    if (auto* progress = ::Core::Locations::ProgressManager::Current()) progress->ShowNextAreas();
}

void Room::HideRoom() {
  if (builder) builder->EnableRoom(false);
}

void Room::ShowRoomTest() {
  isUnlocked_ = true;
  if (builder) builder->EnableRoom(true);
}

void Room::HideRoomTest() {
  isUnlocked_ = false;
  if (builder) builder->EnableRoom(false);
}

void Room::OnDestroy() {
  if (builder && subscribed_) builder->OnBuildComplete().Remove(this, &Room::Builder_OnBuildComplete);
  subscribed_ = false;
}

}  // namespace Core
