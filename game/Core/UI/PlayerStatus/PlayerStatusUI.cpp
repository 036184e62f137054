/*
 * Fills the HUD's player status panel and keeps it current through events. ManualAwake looks up
 * the services and runs Init, at once if the player exists, otherwise when the factory announces
 * one. Init takes the hero's level controller, subscribes, then draws the icon and level once by
 * hand, because the events report only later changes. Subscription ids double as flags, with 0
 * meaning not subscribed. The energy variant extends Init and OnDestroy with a name and an energy
 * bar.
 */
#include "game/Core/UI/PlayerStatus/PlayerStatusUI.h"

#include <string>

#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"
#include "game/Core/UI/ProgressBar/StarsProgressBar.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

// Looked up on first use and cached. If the transform is not a RectTransform the cast gives null,
// and the next call tries again.
Engine::UI::RectTransform* PlayerStatusUI::RectTransform() const {
  if (!myRectTransform) myRectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
  return myRectTransform;
}

void PlayerStatusUI::ManualAwake() {
  globalData = Service::Has<GlobalData>() ? Service::Get<GlobalData>() : nullptr;
  gameFactory = Service::Has<GameFactory>() ? Service::Get<GameFactory>() : nullptr;
  if (!gameFactory) return;
  if (auto player = gameFactory->Player()) {
    // Init is virtual, so on the energy variant this call also sets up the name and the energy
    // bar.
    Init(*player);
    return;
  }
  // The player comes later: one init when it does.
  playerCreatedId_ = gameFactory->OnPlayerCreated.Add(
      [this](Engine::Ptr<::Core::Characters::Player::Hero> hero) {
        if (gameFactory && playerCreatedId_) gameFactory->OnPlayerCreated.Remove(playerCreatedId_);
        // Zero marks the handler as gone, so Unsubscribe does not remove it a second time.
        playerCreatedId_ = 0;
        if (hero) Init(*hero);
      },
      this);
}

void PlayerStatusUI::Init(::Core::Characters::Player::Hero& player) {
  playerLevelController = player.LevelController();
  Subscribe();
  UpdateIcon();
  ShowLevel();
}

void PlayerStatusUI::SetLevelTitle(const std::string& text) {
  if (levelTitleText) levelTitleText->SetText(text);
}

// The id checks make a repeated Init harmless: a handler already added is not added twice.
void PlayerStatusUI::Subscribe() {
  if (playerLevelController && !progressId_) {
    progressId_ = playerLevelController->OnProgressChanged.Add([this](int progress) { SetProgress(progress); }, this);
    levelId_ = playerLevelController->OnLevelChanged.Add([this](int) { ShowLevel(); }, this);
  }
  if (globalData && !skinId_)
    skinId_ = globalData->saveData->playerEquippedSkin.OnValueChanged.Add([this](const std::string&) { UpdateIcon(); }, this);
}

void PlayerStatusUI::Unsubscribe() {
  if (gameFactory && playerCreatedId_) gameFactory->OnPlayerCreated.Remove(playerCreatedId_);
  playerCreatedId_ = 0;
  if (playerLevelController) {
    if (progressId_) playerLevelController->OnProgressChanged.Remove(progressId_);
    if (levelId_) playerLevelController->OnLevelChanged.Remove(levelId_);
  }
  progressId_ = levelId_ = 0;
  if (globalData && skinId_) globalData->saveData->playerEquippedSkin.OnValueChanged.Remove(skinId_);
  skinId_ = 0;
}

void PlayerStatusUI::OnDestroy() { Unsubscribe(); }

// The level's row must be stored before SetProgress runs, since the bar's range comes from
// levelData. Without a row the defaults of LevelData stand in; without a controller only the title
// is set.
void PlayerStatusUI::ShowLevel() {
  const auto* row = playerLevelController ? playerLevelController->GetLevelData() : nullptr;
  levelData = row ? *row : ::Core::Stars::LevelData{};
  if (levelTitleText) levelTitleText->SetText(levelData.title);
  if (!playerLevelController) return;
  SetLevelNumber(playerLevelController->CurrentLevel());
  SetProgress(playerLevelController->CurrentProgress());
}

void PlayerStatusUI::SetLevelNumber(int level) {
  if (!levelNumberText) return;
  textToSet.SetObject(std::to_string(level));
  textToSet.GetText(levelNumberText->font(), levelNumberText->fontSharedMaterial()).Setup(*levelNumberText, "");
}

void PlayerStatusUI::SetProgress(int progress) {
  if (progressBar) progressBar->SetProgress(progress, levelData.minProgress, levelData.maxProgress);
}

// Exactly one of the two icons is on. With no global data or no default preset the skin counts as
// custom.
void PlayerStatusUI::UpdateIcon() {
  const bool isDefault = globalData && defaultPlayerSkinPreset &&
                         globalData->saveData->playerEquippedSkin.value() == defaultPlayerSkinPreset->uniqueID;
  if (defaultSkinIcon) defaultSkinIcon->SetActive(isDefault);
  if (customSkinIcon) customSkinIcon->SetActive(!isDefault);
}

// Relies on ManualAwake having set globalData; without it the name is left as it was.
void DemandPlayerStatusUI::Init(::Core::Characters::Player::Hero& player) {
  demandService = ::Core::Demand::DemandService::Instance;
  PlayerStatusUI::Init(player);
  if (nickNameText && globalData) nickNameText->SetText(globalData->saveData->playerName.value());
  if (!demandService) return;
  if (!energyId_) energyId_ = demandService->OnEnergyChanged.Add([this](uint64_t) {
    if (demandService) SetEnergyProgress(Engine::Decimal(demandService->CurrentEnergy()));
  }, this);
  SetEnergyProgress(Engine::Decimal(demandService->CurrentEnergy()));
}

void DemandPlayerStatusUI::SetEnergyProgress(const Engine::Decimal& current) {
  // The last argument is false, so falling energy slides down instead of refilling from empty:
  // with a maximum of 50, going from 40 to 30 moves the fill from 0.8 to 0.6.
  if (energyProgressBar && demandService)
    energyProgressBar->SetProgress(current, Engine::Decimal(0), Engine::Decimal(demandService->MaxEnergy()), false);
}

// The base class knows nothing of energyId_, so that handler is removed here before the base drops
// its own.
void DemandPlayerStatusUI::OnDestroy() {
  if (demandService && energyId_) demandService->OnEnergyChanged.Remove(energyId_);
  energyId_ = 0;
  PlayerStatusUI::OnDestroy();
}

}  // namespace Core::UI
