#pragma once
// The cross-promotion's static event hub: the manager, the window, the windowed view, the media
// loader and the reward handler meet only here.
#include "engine/core/Event.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoEvents {
 public:
  static inline Engine::Event<> OnShowWindowWithDelay;
  static inline Engine::Event<> OnShowWindowImmediately;
  static inline Engine::Event<> OnHideWindow;
  static inline Engine::Event<> OnDownloadButtonClicked;
  static inline Engine::Event<> OnRequested;
  static inline Engine::Event<> OnReadyToShow;
  static inline Engine::Event<> OnNotAvailable;
  static inline Engine::Event<int> OnReceiveReward;

  static void ShowWindowWithDelay() { OnShowWindowWithDelay.Invoke(); }
  static void ShowWindowImmediately() { OnShowWindowImmediately.Invoke(); }
  static void HideWindow() { OnHideWindow.Invoke(); }
  static void DownloadButtonClicked() { OnDownloadButtonClicked.Invoke(); }
  static void Requested() { OnRequested.Invoke(); }
  static void ReadyToShow() { OnReadyToShow.Invoke(); }
  static void NotAvailable() { OnNotAvailable.Invoke(); }
  static void ReceiveReward(int reward) { OnReceiveReward.Invoke(reward); }
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
