#pragma once
// The community invitation: its popup waits its turn in the popup chain and its HUD button reopens
// it. Both are made once and then only shown and hidden; the community service decides when.
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class DiscordPopup;
class Discord_OpenButton;
}  // namespace Core::UI

namespace Core::UI::Providers {

class DiscordUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kPopupInternalOrder = 0.1f;

  static inline DiscordUIProvider* Instance = nullptr;
  // The popup was hidden.
  static inline Engine::Event<> Popup_OnHide;

  int generalOrder = 10;
  // The popup's template, also its identity in the chain.
  Engine::Template discordPopupPrefab;
  Engine::Ptr<::Core::UI::DiscordPopup> spawnedDiscordPopup;
  Engine::Template discordOnScreenButtonPrefab;
  Engine::Ptr<::Core::UI::Discord_OpenButton> spawnedDiscordOnScreenButton;

  ~DiscordUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  // Makes the popup at once and queues it.
  static void Popup_Show();
  static void Popup_Hide();
  static void OnScreenButton_Show();
  static void OnScreenButton_Hide();
};

}  // namespace Core::UI::Providers
