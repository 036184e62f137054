/*
 * Queues one window in either of two states and holds ads and player input back during its turn.
 * Both show calls go through Queue, which makes the window if needed and gives the chain a
 * callback that takes the blocks, shows the right state and raises the matching event. MainUI_Hide
 * starts the closing, and the blocks are released and the window destroyed in its callback. The
 * HUD button has its own, simpler life: made on show, destroyed on hide.
 */
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

using ::Core::UI::PiggyBank::PiggyBankOpenButton;
using ::Core::UI::PiggyBank::PiggyBankUI;
using Foundation::WindowBlocks;

PiggyBankUIProvider::~PiggyBankUIProvider() {
  // The blocks are held under this pointer, so a provider destroyed during its window's turn must
  // give them up here.
  WindowBlocks::Forget(this);
  if (Instance == this) Instance = nullptr;
}

// Reuses a live window and returns whether there is one to queue.
bool PiggyBankUIProvider::Spawn() {
  if (!spawnedPiggyBankUI) spawnedPiggyBankUI = SpawnWindow<PiggyBankUI>(piggyBankUIPrefab, generalOrder);
  if (!spawnedPiggyBankUI) Engine::Log::Error("PiggyBankUIProvider has no window template; the piggy bank is not shown.");
  return static_cast<bool>(spawnedPiggyBankUI);
}

void PiggyBankUIProvider::Queue(bool completed) {
  if (!Spawn()) return;
  auto window = spawnedPiggyBankUI;
  addToChain_.Invoke(AddToChainData(
      this, &piggyBankUIPrefab, ChainPriority(generalOrder, kInternalOrder),
      [this, window, completed] {
        if (!window) return;
        // The blocks are taken at the window's turn, not when it is queued, so waiting behind
        // other popups does not stop ads or the hero. The check above comes first, so a window
        // already gone takes none.
        DisableADS();
        if (completed) {
          window->ShowCompleted();
          PiggyBankUI_ShowCompleted.Invoke();
        } else {
          window->Show();
          PiggyBankUI_Show.Invoke();
        }
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void PiggyBankUIProvider::MainUI_Show() {
  if (Instance) Instance->Queue(false);
}

void PiggyBankUIProvider::MainUI_ShowCompleted() {
  if (!Instance) return;
  // Both states share one chain key, so the old entry is cleared before the full state is queued.
  // The live window itself is kept, and Queue reuses it.
  Instance->clearFromChain_.Invoke(&Instance->piggyBankUIPrefab);
  Instance->Queue(true);
}

void PiggyBankUIProvider::MainUI_Hide() {
  if (!Instance || !Instance->spawnedPiggyBankUI) return;
  auto* self = Instance;
  // Let go of the window now: a show asked for while it fades out gets a window of its own
  // instead of one about to be destroyed.
  auto window = self->spawnedPiggyBankUI;
  self->spawnedPiggyBankUI = {};
  // The lambda is mutable so that Despawn gets a handle it can change.
  window->Hide([self, window]() mutable {
    // A newer window that had its turn meanwhile holds the blocks on.
    if (!self->spawnedPiggyBankUI) self->EnableADS();
    Despawn(window);
  });
  // Raised once the hide has been started, without waiting for its callback.
  PiggyBankUI_Hide.Invoke();
  self->clearFromChain_.Invoke(&self->piggyBankUIPrefab);
}

void PiggyBankUIProvider::MainUI_UpdatePrice(const std::string& price) {
  if (Instance && Instance->spawnedPiggyBankUI) Instance->spawnedPiggyBankUI->UpdatePrice(price);
}

void PiggyBankUIProvider::OpenButton_Show(bool isCompleted) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedPiggyBankOpenButton)
    self.spawnedPiggyBankOpenButton = SpawnOnScreen<PiggyBankOpenButton>(self.piggyBankOpenButtonPrefab);
  // The state is passed on every call, so a button already on screen can change from filling to
  // full.
  if (self.spawnedPiggyBankOpenButton) self.spawnedPiggyBankOpenButton->Show(isCompleted);
}

void PiggyBankUIProvider::OpenButton_Hide() {
  if (!Instance || !Instance->spawnedPiggyBankOpenButton) return;
  Instance->spawnedPiggyBankOpenButton->Hide();
  Despawn(Instance->spawnedPiggyBankOpenButton);
}

void PiggyBankUIProvider::HideAll() {
  if (!Instance) return;
  // Has to precede MainUI_Hide, which empties the pointer this call needs.
  if (Instance->spawnedPiggyBankUI) Instance->spawnedPiggyBankUI->OnHideAll();
  MainUI_Hide();
  OpenButton_Hide();
}

// Besides the two ad blocks this also holds player input. EnableADS must release the same three
// under the same owner, so a block added here has to be added there too.
void PiggyBankUIProvider::DisableADS() {
  WindowBlocks::Hold(WindowBlocks::Block::Banner, this);
  WindowBlocks::Hold(WindowBlocks::Block::Interstitial, this);
  WindowBlocks::Hold(WindowBlocks::Block::PlayerInput, this);
}

void PiggyBankUIProvider::EnableADS() {
  WindowBlocks::Release(WindowBlocks::Block::Banner, this);
  WindowBlocks::Release(WindowBlocks::Block::Interstitial, this);
  WindowBlocks::Release(WindowBlocks::Block::PlayerInput, this);
}

}  // namespace Core::UI::Providers
