#pragma once
// The community module's static event hub: the manager, the window and the reward handler meet
// only here.
#include "engine/core/Event.h"

namespace Kestrow::OrvantaExternals::Discord {

class DiscordEvents {
 public:
  static inline Engine::Event<> OnShowWindowWithDelay;
  static inline Engine::Event<> OnShowWindowImmediately;
  static inline Engine::Event<> OnHideWindow;
  static inline Engine::Event<> OnJoinButtonClicked;
  static inline Engine::Event<int> OnReceiveReward;

  static void ShowindowWithDelay() { OnShowWindowWithDelay.Invoke(); }
  static void ShowWindowImmediately() { OnShowWindowImmediately.Invoke(); }
  static void HideDiscordWindow() { OnHideWindow.Invoke(); }
  static void JoinButtonClicked() { OnJoinButtonClicked.Invoke(); }
  static void ReceiveReward(int reward) { OnReceiveReward.Invoke(reward); }
};

}  // namespace Kestrow::OrvantaExternals::Discord
