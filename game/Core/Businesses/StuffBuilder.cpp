#include "game/Core/Businesses/StuffBuilder.h"

#include "engine/core/Transform.h"
#include "engine/data/PreferenceStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

void StuffBuilder::Init(bool isRoomUnlocked) {
  if (Engine::PlayerPrefs::HasKey(uniqueID)) isBuilded = SaveLoadSystem::Load<SaveData>(uniqueID).isBuilt;
  isRoomBuilt = isRoomUnlocked;
  FindLevelController();
}

void StuffBuilder::FindLevelController() {
  if (levelController || !Service::Has<::Infrastructure::Services::GameFactory>()) return;
  auto hero = Service::Get<::Infrastructure::Services::GameFactory>()->Player();
  if (hero) levelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(hero->LevelController());
}

void StuffBuilder::ManualStart() { Setup(); }

void StuffBuilder::Setup() {
  for (const auto& go : objectsToShow)
    if (go) go->SetActive(isBuilded);
  if (isRoomBuilt)
    for (const auto& go : objectsToHide)
      if (go) go->SetActive(!isBuilded);
  if (isBuilded) onBuildImmediately_.Invoke(this);
}

void StuffBuilder::SaveBuilt() {
  isBuilded = true;
  SaveLoadSystem::Save(uniqueID, SaveData{true});
}

void StuffBuilder::CreditStars() {
  // A location can start before the player is made (a restart that completes a paid area), so Init
  // may have found no player; the build looks again so its stars still reach the player's buffer.
  FindLevelController();
  if (levelController) levelController->AddProgressToBuffer(starsCount);
}

void StuffBuilder::AnimateBuild() {
  for (const auto& go : objectsToHide) {
    if (!go) continue;
    Engine::Ptr<Engine::GameObject> held(go);
    Engine::Tweening::DOScale(*go->transform(), 0.0f, hideTime).SetEase(hideCurve).OnComplete([held] {
      if (held) held->SetActive(false);
    });
  }
  for (const auto& go : objectsToShow) {
    if (!go) continue;
    const Engine::Vector3 scale = go->transform()->localScale();
    go->transform()->SetLocalScale(startScale);
    go->SetActive(true);
    Engine::Tweening::DOScale(*go->transform(), scale, showTime).SetEase(showCurve);
  }
}

void StuffBuilder::Build() {
  SaveBuilt();
  CreditStars();
  AnimateBuild();
  onBuildComplete_.Invoke(this);
  if (showNextAreasAfterBuild) {
    revealCall.Kill(false);
    revealCall = Engine::Tweening::DOVirtual::DelayedCall(showTime, [] {
      if (auto* progress = ::Core::Locations::ProgressManager::Current()) progress->ShowNextAreas();
    });
  }
  if (buildVfx) buildVfx->Play();
}

bool StuffBuilder::TryAutoBuild(RoomBuildStage buildStage) {
  if (!isAutoBuildOnRoomBuilded || buildStage != roomBuildStage) return false;
  SaveBuilt();
  // Its stars fly out like a paid build's, so they wait in the buffer too: a close while they are
  // in flight keeps them.
  CreditStars();
  AnimateBuild();
  onBuildComplete_.Invoke(this);
  return true;
}

std::vector<Engine::Ptr<Engine::GameObject>> StuffBuilder::GetInteractiveObjects() const {
  auto all = objectsToHide;
  all.insert(all.end(), objectsToShow.begin(), objectsToShow.end());
  return all;
}

void StuffBuilder::OnDestroy() { revealCall.Kill(false); }

}  // namespace Core
