#pragma once
// The level-up window: Init prepares it with the new level and the offered bonuses, making the
// choice window once from its template under the UI root, or the plain banner when no bonuses are
// offered; Show queues it in the popup chain. While the choice window has the chain's turn it
// blocks what the base's flags say; the banner blocks nothing. Hide takes it out of the chain,
// releases the blocking, raises OnLevelUpModifierUI_Hide (after the banner's fade) and destroys
// the window.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::StatsSystem::LevelModifiers {
class LevelModifierBase;
}
namespace Core::UI {
class LevelUpModifierUI;
class LevelUpUI;
}

namespace Core::UI::Providers {

class LevelUpsUIProvider : public UIProviderBase,
                           public ::Infrastructure::IManualAwakeOwner,
                           public UIChainEvents {
 public:
  using Choices = std::vector<::Core::StatsSystem::LevelModifiers::LevelModifierBase*>;

  static inline LevelUpsUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnLevelUpModifierUI_Hide;

  int generalOrder = 6;
  // The choice window's template, also its identity in the chain.
  Engine::Template levelUpModifierUIPrefab;
  Engine::Ptr<LevelUpModifierUI> spawnedLevelUpModifierUI;
  // The plain banner's template, also its identity in the chain.
  Engine::Template levelUpUIPrefab;
  Engine::Ptr<LevelUpUI> spawnedLevelUpUI;

  // What the window shows: the level, and whether it offers choices (and which).
  int level = 0;
  bool hasChoices = false;
  Choices choices;
  // Shows asked for and not yet answered by a hide.
  int queuedWindows = 0;

  ~LevelUpsUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&levelUpModifierUIPrefab); }

  static void Init(int newLevel, const Choices* offered);
  static void Show();
  // Without a window there is nothing to hide and nothing to announce.
  static void Hide();
  static bool IsChoiceWindowShowed();

 private:
  void InternalInit(int newLevel, const Choices* offered);
  void InternalShow();
  void InternalHide();
  void Despawn();
  void InitBanner();
  void ShowBanner();
  void HideBanner();
  void DespawnBanner();
};

}  // namespace Core::UI::Providers
