#pragma once
// The one door through which the leaderboard opens and closes its windows: the main window and the
// reward window wait their turn in the popup chain (both under generalOrder + 1, so a reward window
// queued while the main window shows comes after it), the HUD button is shown and hidden directly.
// Every operation works on the awake provider and does nothing for a window that is gone.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Features/LeaderBoard/Foundation/Core/Settings.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Features::Leaderboard::Foundation::UI::Core {

class LeaderboardUIProvider : public ::Core::UI::Providers::UIProviderBase,
                              public ::Infrastructure::IManualAwakeOwner,
                              public ::Core::UI::Providers::UIChainEvents {
 public:
  // Every leaderboard window enters the chain with this internal order.
  static constexpr float kInternalOrder = 0.0f;
  static inline LeaderboardUIProvider* Instance = nullptr;

  int generalOrder = 4;

  ~LeaderboardUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  // The HUD button, registered on screen.
  template <class Button>
  static Engine::Ptr<Button> CreateButton(const Engine::Template& buttonTemplate) {
    if (!Awake()) return {};
    auto button = Engine::Instantiate<Button>(buttonTemplate);
    if (button) ::Core::UI::UIRoot::RegisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(button.get()));
    return button;
  }
  // The reward window, registered under generalOrder.
  template <class Window>
  static Engine::Ptr<Window> Create(const Engine::Template& windowTemplate) {
    if (!Awake()) return {};
    auto window = Engine::Instantiate<Window>(windowTemplate);
    if (window) ::Core::UI::UIRoot::RegisterUI(Instance->generalOrder, static_cast<::Core::UI::Providers::IUIElement*>(window.get()));
    return window;
  }
  // The main window; the settings are not used here.
  template <class Window>
  static Engine::Ptr<Window> Create(const Engine::Template& windowTemplate, const Foundation::Core::Settings&) {
    return Create<Window>(windowTemplate);
  }

  template <class Button, class Creator>
  static void InitButton(const Engine::Ptr<Button>& button, Creator* creatorBase, std::function<void()> onClickAction) {
    if (button) button->Init(creatorBase, std::move(onClickAction));
  }
  template <class Window, class Work>
  static void Init(const Engine::Ptr<Window>& window, const Foundation::Core::Settings& settings, Work* data) {
    if (window) window->Init(settings, data);
  }
  // The provider takes the handler before the character; the window the other way round.
  template <class Window, class Work, class Handler, class Character, class Reward>
  static void Init(const Engine::Ptr<Window>& window, Work* data, Handler* rewardHandler, const Character& characterData,
                   const Reward& reward, std::function<void(const Reward&)> onRewardProcessCallback) {
    if (window) window->Init(data, characterData, rewardHandler, reward, std::move(onRewardProcessCallback));
  }

  // Queued; its turn shows the provider's blocks and plays the first-show animation.
  template <class Window>
  static void FirstShow(const Engine::Ptr<Window>& window) {
    Queue(window, [](Window& w) { w.FirstShow(); });
  }
  template <class Window>
  static void Show(const Engine::Ptr<Window>& window) {
    Queue(window, [](Window& w) { w.Show(); });
  }
  // The button is no popup: shown at once.
  template <class Button>
  static void ShowButton(const Engine::Ptr<Button>& button) {
    if (button) button->Show();
  }

  template <class Window>
  static void FirstHide(Engine::Ptr<Window> window) {
    if (!Instance || !window) return;
    const ChainUI identity = &window->chainIdentity;
    window->FirstHide();
    Instance->OnHide();
    Instance->clearFromChain_.Invoke(identity);
  }
  // The callback may despawn the window within the call (a closed window calls it at once): the
  // chain is cleared by the identity taken before.
  template <class Window>
  static void Hide(Engine::Ptr<Window> window, std::function<void()> onHideEnd) {
    if (!Instance || !window) return;
    const ChainUI identity = &window->chainIdentity;
    window->Hide(std::move(onHideEnd));
    Instance->OnHide();
    Instance->clearFromChain_.Invoke(identity);
  }
  template <class Button>
  static void HideButton(const Engine::Ptr<Button>& button, std::function<void()> onHideEnd) {
    if (button) button->Hide(std::move(onHideEnd));
  }

  // Unregisters and destroys; the slot is emptied first, so a caller reached during the destroy
  // sees no window.
  template <class Window>
  static void Despawn(Engine::Ptr<Window>& slot) {
    Window* window = slot.get();
    slot = {};
    if (!window) return;
    if constexpr (std::is_base_of_v<::Core::UI::Providers::IOnScreenUIElement, Window>)
      ::Core::UI::UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(window));
    else
      ::Core::UI::UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IUIElement*>(window));
    Engine::Object::Destroy(window->gameObject());
  }

  template <class Window, class Work>
  static void SortBarMap(const Engine::Ptr<Window>& window, Work* data) {
    if (window) window->SortBarMap(data);
  }
  template <class Window>
  static void RedrawCharacterBars(const Engine::Ptr<Window>& window, bool checkIfUIOpen) {
    if (window) window->RedrawCharacterBars(checkIfUIOpen);
  }

 private:
  static bool Awake() {
    if (Instance) return true;
    Engine::Log::Warning("LeaderboardUIProvider is not awake; the leaderboard's windows are not made.");
    return false;
  }
  // Without a chain listening, the window is not shown. A chain returning to an interrupted
  // entry runs the whole action again.
  template <class Window, class Action>
  static void Queue(const Engine::Ptr<Window>& window, Action show) {
    if (!Instance || !window || Instance->addToChain_.Count() == 0) return;
    auto* self = Instance;
    Engine::Ptr<Window> held = window;
    self->addToChain_.Invoke(AddToChainData(
        self, &window->chainIdentity, ChainPriority(self->generalOrder, kInternalOrder),
        [self, held, show] {
          if (!held) return;
          self->OnShow();
          show(*held);
        },
        [held] {
          if (held) held->Interrupted();
        },
        nullptr));
  }
};

}  // namespace Features::Leaderboard::Foundation::UI::Core
