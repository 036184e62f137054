#pragma once
// The stat bonuses offered at each level: a line of three choices per level (first, second, and
// one for a rewarded video), used in a cycle. The pick is applied to its stat and recorded per
// level; levels left without a pick get their default bonus at the next location load.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::Stars {
class PlayerLevelController;
}
namespace Infrastructure::Services {
class GameFactory;
class SceneLoader;
}

namespace Core::StatsSystem::LevelModifiers {

struct LevelModifiersLinePart {
  Engine::Ptr<LevelModifierBase> firstModifier;
  Engine::Ptr<LevelModifierBase> secondModifier;
  Engine::Ptr<LevelModifierBase> rvModifier;

  // 0 first, 1 second, 2 rewarded; none otherwise.
  LevelModifierBase* GetModifierByIndex(int index) const;
  // The very same asset as one of the three.
  bool HasModifier(const LevelModifierBase* modifier) const;
  // 0 if first, else 1 if second, else 2 if rewarded, else 0.
  int GetModifierIndex(const LevelModifierBase* modifier) const;
};

class LevelModifiersController : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SelectedModifier {
    int level = 0;  // the level index, level - 1
    int selectedModifier = 0;
    ENGINE_JSON_FIELDS(SelectedModifier, level, selectedModifier)
  };
  struct SaveData {
    std::vector<SelectedModifier> selectedModifiers;
    ENGINE_JSON_FIELDS(SaveData, selectedModifiers)
  };

  // Save key of the chosen modifiers.
  std::string uniqueID;
  std::vector<LevelModifiersLinePart> levelModifiersData;
  std::vector<Engine::Ptr<LevelModifierBase>> defaultModifiersLine;
  int levelIndexToSelect = 0;
  std::vector<LevelModifierBase*> levelModifiersToSelect;
  SaveData saveData;

  Engine::Ptr<::Infrastructure::Services::GameFactory> gameFactory;
  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader;
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;

  ~LevelModifiersController() override;
  // Waits, once, for the player: its level decides which levels the default pass settles.
  void OnServiceCreated() override;
  // The player exists: takes the scene loader and the player's level, reads the record and runs
  // the default pass on every location load from then on.
  void Start(::Infrastructure::Services::SceneLoader* loader, ::Core::Stars::PlayerLevelController* levels);

  const std::vector<LevelModifiersLinePart>& LevelModifiersData() const { return levelModifiersData; }

  // Reads the record (a missing or damaged one gives an empty list).
  void LoadSave();
  // The window of a level opens: with the remote switch on, its line's choices (empty ones left out)
  // are offered and listened to until the first pick or the window hides.
  void ShowLevelUpUI(int level);
  // The choice window hid: a later apply of those assets is no pick of this window.
  void OnChoiceWindowHidden() { DropChoiceSubscriptions(); }
  // With the remote switch on, every level index below and at the current level without a
  // record gets its default bonus; the record is saved once after.
  void ApplyDefaultModifiers(int currentLevel);

 private:
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);
  void Choice_OnModifierApplied(Stats::StatModifier* modifier);
  void DropChoiceSubscriptions();
  SelectedModifier* FindRecord(int levelIndex);
  const LevelModifiersLinePart* LineFor(int levelIndex) const;
  // How many more times the bonus's stat holds it than the record gives it out: a stat keeps its
  // bonuses in its own save, so a lost or damaged record leaves them there, and the default pass
  // must then record such a level without adding its bonus a second time.
  int HeldBeyondRecord(const LevelModifierBase& bonus) const;
  void Save() const;

  std::vector<LevelModifierBase*> subscribed_;
  // Set while the default pass applies bonuses: its applications are no pick of the window.
  bool applyingDefaults_ = false;
};

}  // namespace Core::StatsSystem::LevelModifiers
