#pragma once
// The windowed promotion: a small panel with the promoted game's short title and video, placed in
// a game screen; a tap sends the player to the store without recording a click.
#include "engine/core/Component.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoWindowed : public Engine::Component {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::Rendering::VideoPlayer> videoPlayer;
  Engine::Ptr<Engine::UI::Text> videoTitle;
  Engine::Ptr<Engine::UI::Button> videoButton;
  Engine::Ptr<Engine::UI::Button> playButton;

  static int OrvantaLevel();

  void Show();
  void Hide();
  void Refresh();
  void SetTitle();
  void SetVideo();
  void ShowContent();
  void HideContent();
  void OnPlayNowButtonClicked();
  void RedirectToPlayStore();
  void OnNotAvailable();
  void OnReadyToShow();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine WaitForModuleRoutine();
  Engine::Routine UpdateRoutine();

  Engine::RoutineHandle updateRoutine_;
  Engine::SubscriptionId videoSubscription_{};
  Engine::SubscriptionId playSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
