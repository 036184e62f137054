/*
 * Decides which face a business building shows on the city map and carries out its purchase.
 * ManualAwake finds the level data, loads the saved purchase and sets up the bought, for-sale or
 * locked face; it then listens for level changes, which can turn a locked building into one for
 * sale. Unlock records the purchase, hands out the stars and schedules the entrance. Lock
 * overrides all this through a flag that the setup methods check. Buildings made of parts skip the
 * spend area, the level text and the stars.
 */
#include "game/Core/Businesses/BusinessBuilding.h"

#include "game/Core/Stars/StarsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/DoorsSystem/Doors.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/TaskSystem/BusinessTutorialMigration.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

namespace Svc = ::Infrastructure::Services;
using ::Core::Infrastructure::Saves::SaveLoadSystem;

const std::string& BusinessBuilding::SaveKey() const {
  static const std::string none;
  return data ? data->uniqueID : none;
}

void BusinessBuilding::ManualAwake() {
  // References set beforehand are kept. Both are needed before a face is chosen, because the sale
  // check compares the player's level with a row of the table.
  if (!levelUpData && Svc::Service::Has<::Core::Stars::LevelUpData>()) Svc::Service::SetTo(levelUpData);
  if (!playerLevelController && Svc::Service::Has<Svc::GameFactory>()) {
    if (auto player = Svc::Service::Get<Svc::GameFactory>()->Player()) {
      playerLevelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(player->LevelController());
    }
  }
  if (!data) Engine::Log::Error("BusinessBuilding " + gameObject()->name() + " has no business data.", this);
  // Loaded before the branch below, which depends on it.
  saveData = SaveLoadSystem::Load<SaveData>(SaveKey());

  if (IsPurchased()) {
    if (playerSpawnpoint) playerSpawnpoint->SetIsOpened(true);
    if (!isLocked && locationLoadTrigger) locationLoadTrigger->Show();
    if (!isPartialBusiness) {
      if (spendingArea) spendingArea->Hide();
      if (textArea) textArea->Hide();
    }
    onUnlockedFromStart.Invoke();
    if (doors) doors->OpenDoors();
  } else {
    if (playerSpawnpoint) playerSpawnpoint->SetIsOpened(false);
    if (locationLoadTrigger) locationLoadTrigger->Hide();
    if (!isPartialBusiness) {
      int level = 0;
      const bool known = TryGetRequiredLevel(level);
      // A building that needs level 3 is locked for a player at level 2 and for sale from level 3
      // on. If the table or the player's controller is missing, it stays locked.
      if (known && playerLevelController && playerLevelController->CurrentLevel() >= level) {
        SetupForSale();
      } else {
        SetupLocked(known, level);
      }
    }
  }
  // The flag keeps a second awake from adding the handler twice. Bought buildings subscribe as
  // well; the handler returns at once for them.
  if (playerLevelController && !isSubscribed) {
    playerLevelController->OnLevelChanged.Add(this, &BusinessBuilding::PlayerLevelController_OnLevelChanged);
    isSubscribed = true;
  }
  // The migration saves its steps first, so the controller resumes past them.
  if (businessTutorialMigration) businessTutorialMigration->Init();
  if (tutorialTaskController) tutorialTaskController->ManualAwake();
}

void BusinessBuilding::ManualStart() {
  if (tutorialTaskController) tutorialTaskController->ManualStart();
}

bool BusinessBuilding::TryGetRequiredLevel(int& level) {
  // The business asks for stars, while the sale check and the lock text work with levels; the
  // table row for that star count links the two.
  const int stars = data ? data->requiredStars : 0;
  const ::Core::Stars::LevelData* row = levelUpData ? levelUpData->GetDataForProgress(stars) : nullptr;
  if (!row) {
    // Remote rows can ask for any star count; without its level the building cannot be offered.
    if (!isMissingLevelLogged) {
      isMissingLevelLogged = true;
      Engine::Log::Error("The level table has no row for the " + std::to_string(stars) + " stars that " + SaveKey() +
                           " requires; the building stays locked.",
                         this);
    }
    return false;
  }
  level = row->level;
  return true;
}

void BusinessBuilding::SetupForSale() {
  if (textArea) textArea->Hide();
  // The level text is already hidden at this point, so a locked building ends up showing neither
  // the text nor the spend area.
  if (isLocked || !spendingArea) return;
  spendingArea->Init();
  spendingArea->ShowImmediately();
}

void BusinessBuilding::SetupLocked(bool known, int level) {
  if (textArea) {
    // A level the table does not know cannot be named.
    if (!isLocked && known) {
      textArea->Show();
      textArea->SetText(Engine::Format(lockedTextFormat, level));
    } else {
      textArea->Hide();
    }
  }
  if (spendingArea) spendingArea->Hide();
}

void BusinessBuilding::PlayerLevelController_OnLevelChanged(int level) {
  if (isPartialBusiness || IsPurchased()) return;
  int required = 0;
  // Compares with at least, because a player may pass several levels at once: going from 2 to 5
  // still opens a building that needs 4. Without a table row the building remains locked.
  if (TryGetRequiredLevel(required) && level >= required) SetupForSale();
}

void BusinessBuilding::Unlock() {
  // A second purchase (the developer option, or an automatic purchase of a business bought
  // meanwhile) would grant the stars again: a bought building only shows its bought face.
  if (IsPurchased()) {
    ShowPurchasedFace();
    return;
  }
  // The purchase is stored before stars are granted and listeners run, so a repeated call from any
  // of them takes the early return above and grants nothing more.
  saveData.isPurchased = true;
  SaveLoadSystem::Save(SaveKey(), saveData);
  if (!isPartialBusiness) {
    if (textArea) textArea->Hide();
    if (playerLevelController && data) playerLevelController->AddProgressToBuffer(data->starsCount);
    if (starsSpawner && data) starsSpawner->Spawn(data->starsCount);
  }
  // Drops an entrance still waiting from before without running its callback, so only one can be
  // pending.
  enterAreaSpawnCall.Kill(false);
  // A business locked for being disabled has no location to enter yet; its entrance would load
  // nothing. (The developer purchase locks an enabled building before buying it: that one opens.)
  if (!IsLockedAsDisabled()) {
    // The callback holds its own reference to the entrance instead of the building, and checks it
    // when the delay of 2 seconds by default has passed.
    Engine::Ptr<::Core::Locations::LocationLoadTrigger> entrance = locationLoadTrigger;
    enterAreaSpawnCall = Engine::Tweening::DOVirtual::DelayedCall(enterAreaSpawnDelay, [entrance] {
      if (entrance) entrance->Spawn();
    });
  }
  onUnlocked.Invoke();
  if (doors) doors->OpenDoors();
  if (Svc::Service::Has<BusinessesService>()) Svc::Service::Get<BusinessesService>()->SetBusinessPurchased(data.get());
  if (playerSpawnpoint) playerSpawnpoint->SetIsOpened(true);
}

void BusinessBuilding::ShowPurchasedFace() {
  if (!isPartialBusiness) {
    if (spendingArea) spendingArea->Hide();
    if (textArea) textArea->Hide();
  }
  // Shown only while inactive, so an entrance that is already up is not brought up again.
  if (!IsLockedAsDisabled() && locationLoadTrigger && !locationLoadTrigger->gameObject()->activeSelf())
    locationLoadTrigger->Show();
  if (doors) doors->OpenDoors();
  if (playerSpawnpoint) playerSpawnpoint->SetIsOpened(true);
}

void BusinessBuilding::Lock() {
  // Switching objects off is not enough, as a later awake or level change would offer the building
  // again; the flag stops that. A building made of parts loses just its entrance here.
  isLocked = true;
  if (locationLoadTrigger) locationLoadTrigger->gameObject()->SetActive(false);
  if (isPartialBusiness) return;
  if (spendingArea) spendingArea->gameObject()->SetActive(false);
  if (textArea) textArea->gameObject()->SetActive(false);
}

void BusinessBuilding::Unsubscribe() {
  // Runs on both disable and destroy; the flag makes the second call do nothing. It is cleared
  // even when the controller is already gone.
  if (isSubscribed && playerLevelController) {
    playerLevelController->OnLevelChanged.Remove(this, &BusinessBuilding::PlayerLevelController_OnLevelChanged);
  }
  isSubscribed = false;
}

void BusinessBuilding::OnDisable() { Unsubscribe(); }

void BusinessBuilding::OnDestroy() {
  Unsubscribe();
  // The entrance goes with the city scene; a pending appearance has nothing left to show.
  enterAreaSpawnCall.Kill(false);
}

}  // namespace Core::Businesses
