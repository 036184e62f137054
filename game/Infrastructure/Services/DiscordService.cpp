#include "game/Infrastructure/Services/DiscordService.h"

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/tween/DOTween.h"

namespace Infrastructure::Services {

DiscordService::~DiscordService() {
  popupDelay.Kill(false);
  if (Instance == this) Instance = nullptr;
}

void DiscordService::Load() {
  saveData = SaveData{};
  if (!Engine::PlayerPrefs::HasKey(uniqueID)) return;
  SaveData loaded;
  if (Engine::RecordJson::FromJsonOverwrite(Engine::PlayerPrefs::GetString(uniqueID), loaded))
    saveData = loaded;
  else
    Engine::Log::Warning("DiscordService: the saved state under \"" + uniqueID + "\" is unreadable; it starts anew.");
}

void DiscordService::Save() const {
  Engine::PlayerPrefs::SetString(uniqueID, Engine::RecordJson::ToJson(saveData));
  Engine::PlayerPrefs::Save();
}

void DiscordService::ShowPopup() {
  if (saveData.isFollowed || saveData.isButtonEnabled || !remoteData.isDiscordPopUpEnabled) return;
  saveData.isButtonEnabled = true;
  Save();
  popupDelay.Kill(false);
  popupDelay = Engine::Tweening::DOVirtual::DelayedCall(popupShowDelay, [] { OnPopupShowRequest.Invoke(); });
}

}  // namespace Infrastructure::Services
