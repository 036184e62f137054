/*
 * Puts a single player status panel on screen and takes it off again, working on the provider held
 * in Instance. Create stores the new panel, wakes it and registers it with UIRoot; the filled slot
 * then turns away further creates until Despawn empties it. Both calls do nothing while Instance
 * is null.
 */
#include "game/Core/UI/UIProvider/PlayerStatusUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/UI/PlayerStatus/PlayerStatusUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

namespace {
IUIElement* Element(::Core::UI::PlayerStatusUI* panel) { return static_cast<Foundation::IConfigurableUIElement*>(panel); }
}  // namespace

PlayerStatusUIProvider::~PlayerStatusUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void PlayerStatusUIProvider::Create() {
  if (!Instance || Instance->spawnedPlayerStatusUI) return;
  // The feature is read at creation, so a panel already made keeps its variant until it is
  // despawned and created anew.
  const auto& prefab = ::Core::Demand::DemandService::IsEnable() ? Instance->demandPlayerStatusUIPrefab
                                                                  : Instance->playerStatusUIPrefab;
  auto panel = Engine::Instantiate<::Core::UI::PlayerStatusUI>(prefab);
  if (!panel) {
    Engine::Log::Error("PlayerStatusUIProvider has no panel template; the player status is not shown.");
    return;
  }
  Instance->spawnedPlayerStatusUI = panel;
  panel->ManualAwake();
  UIRoot::RegisterUI(Instance->generalOrder, Element(panel.get()));
}

void PlayerStatusUIProvider::Despawn() {
  if (!Instance || !Instance->spawnedPlayerStatusUI) return;
  auto panel = Instance->spawnedPlayerStatusUI;
  // Emptied before the unregister and the destroy, so code reached from them finds no panel; the
  // local copy still holds it for both steps.
  Instance->spawnedPlayerStatusUI = {};
  UIRoot::UnregisterUI(Element(panel.get()));
  Engine::Object::Destroy(panel->gameObject());
}

}  // namespace Core::UI::Providers
