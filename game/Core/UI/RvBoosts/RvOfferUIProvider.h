#pragma once
// What the rewarded offers with a popup and a HUD button share: the provider woken once as the
// instance, its static show and hide of both, the popup queued in the popup chain under its
// template, and the create-once spawning. Hiding keeps both for the next show; HideAll removes
// the offer. `Derived` names its two templates and slots:
//   Engine::Template& PopupPrefab();  Engine::Ptr<Popup>& PopupSlot();
//   Engine::Template& ButtonPrefab(); Engine::Ptr<Button>& ButtonSlot();
// and kMissingPopup, the log line of a popup that cannot be made.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

template <class Derived, class Popup, class Button>
class RvOfferUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline Derived* Instance = nullptr;

  int generalOrder = 2;

  // The instance is let go by the derived destructor, while it is still whole.
  void ManualAwake() override { Instance = Self(); }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Show() {
    if (Instance) Instance->InternalShow();
  }
  static void Hide() {
    if (Instance) Instance->InternalHide();
  }
  static void ShowButton() {
    if (Instance) Instance->InternalShowButton();
  }
  static void HideButton() {
    if (Instance) Instance->InternalHideButton();
  }
  static void HideAll() {
    if (Instance) Instance->InternalHideAll();
  }

 protected:
  bool Spawn() {
    auto& popup = Self()->PopupSlot();
    if (!popup) popup = SpawnWindow<Popup>(Self()->PopupPrefab(), generalOrder);
    if (!popup) Engine::Log::Error(Derived::kMissingPopup);
    return static_cast<bool>(popup);
  }
  bool SpawnButton() {
    auto& button = Self()->ButtonSlot();
    if (!button) button = SpawnOnScreen<Button>(Self()->ButtonPrefab(), OnScreenAwake::Never);
    return static_cast<bool>(button);
  }

  void InternalShow() {
    if (!Spawn()) return;
    QueueWindow(&Self()->PopupPrefab(), kInternalOrder, Self()->PopupSlot());
  }
  void InternalHide() {
    auto& popup = Self()->PopupSlot();
    if (!popup) return;
    popup->Hide();
    clearFromChain_.Invoke(&Self()->PopupPrefab());
  }
  void InternalShowButton() {
    if (SpawnButton()) Self()->ButtonSlot()->ShowButtonBar();
  }
  void InternalHideButton() {
    if (auto& button = Self()->ButtonSlot()) button->HideButtonBar();
  }
  void InternalHideAll() {
    InternalHide();
    InternalHideButton();
    Despawn(Self()->PopupSlot());
    Despawn(Self()->ButtonSlot());
  }

 private:
  Derived* Self() { return static_cast<Derived*>(this); }
};

}  // namespace Core::UI::Providers
