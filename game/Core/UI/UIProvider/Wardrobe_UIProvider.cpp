/*
 * Builds, queues and tears down the wardrobe window together with its preview, and handles the
 * open button apart from the chain. The window goes through MainUI_Init, which spawns and
 * registers it, then MainUI_Show, which queues it, then MainUI_Hide, which clears it from the
 * chain and has it destroyed when its hiding calls back. The spawned pointers are the shared
 * state: an empty one means the object has to be made again.
 */
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"
#include "game/Core/UI/Wardrobe/Wardrobe_RenderScene.h"
#include "game/Core/UI/Wardrobe/Wardrobe_UI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

using ::Core::UI::Wardrobe::Wardrobe_OpenButton;
using ::Core::UI::Wardrobe::Wardrobe_RenderScene;
using ::Core::UI::Wardrobe::Wardrobe_UI;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::InputSystem;

namespace {

// Guards the calls where a missing provider deserves a warning; the hide and open button calls
// test Instance quietly instead.
bool Awake(const char* what) {
  if (Wardrobe_UIProvider::Instance) return true;
  Engine::Log::Warning(std::string("Wardrobe_UIProvider is not awake; ") + what);
  return false;
}

// An object made from the template, or none (with the error) when it lacks the component.
template <class T>
Engine::Ptr<T> Spawn(const Engine::Template& prefab, const Wardrobe_UIProvider* provider, const char* what) {
  auto go = Engine::Instantiate(prefab);
  Engine::Ptr<T> spawned = go ? go->GetComponent<T>() : Engine::Ptr<T>();
  if (spawned) return spawned;
  // Without this, an object lacking the component would stay in the scene with nothing pointing to
  // it.
  if (go) Engine::Object::Destroy(go.get());
  // With "window" this reads "Wardrobe_UIProvider has no window template."; it is also logged when
  // the template exists but lacks the component.
  Engine::Log::Error(std::string("Wardrobe_UIProvider has no ") + what + " template.", provider);
  return {};
}

}  // namespace

Wardrobe_UIProvider::~Wardrobe_UIProvider() {
  if (Instance == this) Instance = nullptr;
}

void Wardrobe_UIProvider::MainUI_Init() {
  if (Awake("the wardrobe window is not made.")) Instance->InternalMainUI_Init();
}
void Wardrobe_UIProvider::MainUI_Show() {
  if (Awake("the wardrobe window is not shown.")) Instance->InternalMainUI_Show();
}
void Wardrobe_UIProvider::MainUI_Hide() {
  if (Instance) Instance->InternalMainUI_Hide();
}
// The wardrobe service asks for its button whether or not a HUD came up; without the provider
// there is no button to show.
void Wardrobe_UIProvider::OpenButtonUI_Show(bool withAlert) {
  if (Instance) Instance->InternalOpenButtonUI_Show(withAlert);
}
void Wardrobe_UIProvider::OpenButtonUI_Hide() {
  if (Instance) Instance->InternalOpenButtonUI_Hide();
}
bool Wardrobe_UIProvider::IsOpenButtonShown() {
  return Instance && Instance->spawnedWardrobe_OpenButton && Instance->spawnedWardrobe_OpenButton->gameObject()->activeSelf();
}

void Wardrobe_UIProvider::InternalMainUI_Init() {
  // A repeated call keeps the existing window and preview and only runs the window's Init again.
  if (!spawnedWardrobe_UI) {
    spawnedWardrobe_UI = Spawn<Wardrobe_UI>(wardrobe_UIPrefab, this, "window");
    if (!spawnedWardrobe_UI) return;
    // Without a preview the window still opens.
    spawnedWardrobe_RenderScene = Spawn<Wardrobe_RenderScene>(Wardrobe_RenderScenePrefab, this, "preview");
    if (spawnedWardrobe_RenderScene) {
      spawnedWardrobe_RenderScene->ManualAwake();
      // The preview outlives scene changes, so DespawnMainUI has to destroy it explicitly.
      Engine::Object::DontDestroyOnLoad(spawnedWardrobe_RenderScene->gameObject());
    }
    UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedWardrobe_UI.get()));
  }
  spawnedWardrobe_UI->Init();
}

void Wardrobe_UIProvider::InternalMainUI_Show() {
  // The actions capture these handles, not the members, so an entry queued for one window never
  // shows another that was made later.
  Engine::Ptr<Wardrobe_UI> window = spawnedWardrobe_UI;
  Engine::Ptr<Wardrobe_RenderScene> preview = spawnedWardrobe_RenderScene;
  addToChain_.Invoke(AddToChainData(
      this, &wardrobe_UIPrefab, ChainPriority(generalOrder, kMainUIInternalOrder),
      [window, preview] {
        // Input and interstitials are switched off only when the window's turn comes, not while it
        // waits in the queue.
        InputSystem::InputEnable(false);
        AdsProvider::IsInterstitialForceDisabled = true;
        if (window) window->Show();
        if (preview) preview->Show();
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void Wardrobe_UIProvider::InternalMainUI_Hide() {
  // A hide without a window must not go on, or it would switch input and interstitials back on
  // although this provider has nothing open.
  if (!spawnedWardrobe_UI) return;
  Engine::Ptr<Wardrobe_UIProvider> self(this);
  // The window is destroyed from its own callback, so Hide can finish first. The handle is tested
  // there because the provider may be gone by then.
  spawnedWardrobe_UI->Hide([self] {
    if (self) self->DespawnMainUI();
  });
  // Input and interstitials return right after the Hide call, without waiting for its callback.
  InputSystem::InputEnable(true);
  AdsProvider::IsInterstitialForceDisabled = false;
  clearFromChain_.Invoke(&wardrobe_UIPrefab);
}

// Unregisters the window while its pointer is still valid, then destroys both objects. Emptying
// the pointers at the end is what makes the next MainUI_Init spawn a new pair.
void Wardrobe_UIProvider::DespawnMainUI() {
  if (spawnedWardrobe_RenderScene) spawnedWardrobe_RenderScene->Hide();
  if (spawnedWardrobe_UI) {
    UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(spawnedWardrobe_UI.get()));
    Engine::Object::Destroy(spawnedWardrobe_UI->gameObject());
  }
  if (spawnedWardrobe_RenderScene) Engine::Object::Destroy(spawnedWardrobe_RenderScene->gameObject());
  spawnedWardrobe_UI = {};
  spawnedWardrobe_RenderScene = {};
}

void Wardrobe_UIProvider::InternalOpenButtonUI_Show(bool withAlert) {
  // Made and registered once; a further show only switches the existing button on and updates its
  // alert.
  if (!spawnedWardrobe_OpenButton) {
    spawnedWardrobe_OpenButton = Spawn<Wardrobe_OpenButton>(wardrobe_OpenButtonPrefab, this, "open button");
    if (!spawnedWardrobe_OpenButton) return;
    spawnedWardrobe_OpenButton->ManualAwake();
    UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(spawnedWardrobe_OpenButton.get()));
  }
  spawnedWardrobe_OpenButton->Show();
  spawnedWardrobe_OpenButton->ShowAlert(withAlert);
}

void Wardrobe_UIProvider::InternalOpenButtonUI_Hide() {
  if (!spawnedWardrobe_OpenButton) return;
  spawnedWardrobe_OpenButton->Hide();
  // Must precede Destroy and the reset, as the root looks the button up by its address. The next
  // show then makes a new one.
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(spawnedWardrobe_OpenButton.get()));
  Engine::Object::Destroy(spawnedWardrobe_OpenButton->gameObject());
  spawnedWardrobe_OpenButton = {};
}

}  // namespace Core::UI::Providers
