#pragma once
// The HUD's player status: level title and number, the stars towards the next level and the icon
// of the equipped skin; the energy variant adds the player's name and the energy bar.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/dotnet/Decimal.h"
#include "engine/ui/Text.h"
#include "game/Core/Stars/LevelData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

class StarsProgressBar;
class AnimatedProgressBar;
class PlayerSkinPreset;

namespace Core::Characters::Player {
class Hero;
}
namespace Core::Stars {
class PlayerLevelController;
}
namespace Core::Demand {
class DemandService;
}
namespace Infrastructure::Services {
class GlobalData;
class GameFactory;
}  // namespace Infrastructure::Services

namespace Core::UI {

class PlayerStatusUI : public Engine::Behaviour,
                       public ::Infrastructure::IManualAwakeOwner,
                       public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<::StarsProgressBar> progressBar;
  Engine::Ptr<Engine::UI::Text> levelTitleText;
  Engine::Ptr<Engine::UI::Text> levelNumberText;
  // Authored beside the binding; the number is formatted by textToSet.
  std::string levelNumberFormat = "Lv {0}";
  ::Core::Localization::SimpleFormatSet textToSet;
  Engine::Ptr<Engine::GameObject> defaultSkinIcon;
  Engine::Ptr<Engine::GameObject> customSkinIcon;
  Engine::Ptr<::PlayerSkinPreset> defaultPlayerSkinPreset;
  Foundation::UIConfig config;
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;
  ::Core::Stars::LevelData levelData;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::GameFactory* gameFactory = nullptr;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  virtual void Init(::Core::Characters::Player::Hero& player);
  void SetLevelTitle(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  // Reloads the current level's row and shows its title, number and stars.
  void ShowLevel();
  void SetLevelNumber(int level);
  void SetProgress(int progress);
  void UpdateIcon();

  mutable Engine::UI::RectTransform* myRectTransform = nullptr;
  Engine::SubscriptionId playerCreatedId_ = 0;
  Engine::SubscriptionId progressId_ = 0;
  Engine::SubscriptionId levelId_ = 0;
  Engine::SubscriptionId skinId_ = 0;
};

// The panel made while the energy feature is on.
class DemandPlayerStatusUI : public PlayerStatusUI {
 public:
  Engine::Ptr<::AnimatedProgressBar> energyProgressBar;
  Engine::Ptr<Engine::UI::Text> nickNameText;
  ::Core::Demand::DemandService* demandService = nullptr;

  void Init(::Core::Characters::Player::Hero& player) override;
  virtual void SetEnergyProgress(const Engine::Decimal& current);

 protected:
  void OnDestroy() override;

 private:
  Engine::SubscriptionId energyId_ = 0;
};

}  // namespace Core::UI
