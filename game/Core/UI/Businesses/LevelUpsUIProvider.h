#pragma once
// The level-up window, one of two kinds by the remote flag `IsLevelUpModifiersEnabled` read at each
// call: the choice window (flag on) or the plain window (flag off). Init makes the window of the
// active kind once from its template under the UI root and prepares it; Show queues it in the popup
// chain. While the choice window has the chain's turn it blocks what the base's flags say; the plain
// window blocks nothing. Hide releases the blocking (choice window) and takes it out of the chain at
// once and, once its window has closed, raises OnLevelUpModifierUI_Hide and destroys the window.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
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
  static constexpr float kChainOrder = 0.1f;

  static inline LevelUpsUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnLevelUpModifierUI_Hide;

  int generalOrder = 6;
  // The choice window's template, also its identity in the chain.
  Engine::Template levelUpModifierUIPrefab;
  Engine::Ptr<LevelUpModifierUI> spawnedLevelUpModifierUI;
  // The plain banner's template, also its identity in the chain.
  Engine::Template levelUpUIPrefab;
  Engine::Ptr<LevelUpUI> spawnedLevelUpUI;
  // Shows asked for and not yet answered by a hide.
  int queuedWindows = 0;

  ~LevelUpsUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&levelUpModifierUIPrefab); }

  // The choice window offers `levelModifiers`; the plain window ignores them.
  static void Init(int level, const Choices& levelModifiers);
  static void Show();
  // A wait that ends when the window has closed; without a live window of the active kind, one
  // that ends with the frame, and nothing else happens.
  static Engine::Completion Hide();
  static bool IsChoiceWindowShowed();
  static bool IsModifiersEnabled();

 private:
  void InternalInit(int level, const Choices& levelModifiers);
  void InternalShow();
  Engine::Completion InternalHide();
  void Despawn();
  void InitBanner(int level);
  void ShowBanner();
  Engine::Completion HideBanner();
  void DespawnBanner();
};

}  // namespace Core::UI::Providers
