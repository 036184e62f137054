#include "game/Core/UI/UIProvider/DiscordUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/Discord/Discord_OpenButton.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

DiscordUIProvider::~DiscordUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void DiscordUIProvider::Popup_Show() {
  DiscordUIProvider* self = Instance;
  if (!self) {
    Engine::Log::Warning("DiscordUIProvider is not awake; the community popup is not shown.");
    return;
  }
  if (!self->spawnedDiscordPopup) {
    self->spawnedDiscordPopup = SpawnWindow<::Core::UI::DiscordPopup>(self->discordPopupPrefab, self->generalOrder);
    if (!self->spawnedDiscordPopup) {
      Engine::Log::Error("DiscordUIProvider has no popup template; the community popup is not shown.", self);
      return;
    }
  }
  self->QueueWindow(&self->discordPopupPrefab, kPopupInternalOrder, self->spawnedDiscordPopup);
}

void DiscordUIProvider::Popup_Hide() {
  DiscordUIProvider* self = Instance;
  if (!self || !self->spawnedDiscordPopup) return;
  self->spawnedDiscordPopup->Hide();
  self->clearFromChain_.Invoke(&self->discordPopupPrefab);
  Popup_OnHide.Invoke();
}

void DiscordUIProvider::OnScreenButton_Show() {
  DiscordUIProvider* self = Instance;
  if (!self) {
    Engine::Log::Warning("DiscordUIProvider is not awake; the community button is not shown.");
    return;
  }
  if (!self->spawnedDiscordOnScreenButton) {
    self->spawnedDiscordOnScreenButton =
        SpawnOnScreen<::Core::UI::Discord_OpenButton>(self->discordOnScreenButtonPrefab, OnScreenAwake::AfterRegister);
    if (!self->spawnedDiscordOnScreenButton) {
      Engine::Log::Error("DiscordUIProvider has no button template; the community button is not shown.", self);
      return;
    }
  }
  self->spawnedDiscordOnScreenButton->Show();
}

void DiscordUIProvider::OnScreenButton_Hide() {
  if (Instance && Instance->spawnedDiscordOnScreenButton) Instance->spawnedDiscordOnScreenButton->Hide();
}

}  // namespace Core::UI::Providers
