#pragma once
// The community module's persistent object "[DiscordManager]", made from the resource template
// "DiscordManager" at load: once the SDK is ready it takes the remote section, offers the
// invitation window at start-up and on level-ups, opens the invite link on join and pays the
// reward when the player comes back. After a join the window is never offered again.
#include "engine/core/Component.h"
#include "sdk_extensions/Discord/DiscordData.h"

namespace Kestrow::OrvantaExternals::Discord {

class DiscordManager : public Engine::Component {
 public:
  static constexpr const char* kTemplateName = "DiscordManager";
  static constexpr const char* kInstanceName = "[DiscordManager]";

  static inline ::Kestrow::OrvantaExternals::Discord::DiscordData DiscordData;
  static inline bool Initialized = false;

  DiscordSaveData discordSaveData;
  bool isEnabled = false;
  bool canBeClosed = false;
  float nextShowTime = 0.0f;

  static void Init();
  // Bypasses every check. Note the mapping: true waits the window's delay, false shows at once.
  static void Show(bool showImmediately);
  static int OrvantaLevel();
  static void ResetForNewRun();

  void TryShowDiscord(bool showImmediately);
  void ReceiveReward();
  void OnJoinButtonClicked();
  void RedirectToDiscordChannel();
  void UserFollowed();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine UpdateRoutine();
  Engine::Routine AfterStartRoutine();
};

}  // namespace Kestrow::OrvantaExternals::Discord
