#pragma once
// The catalog button of a screen: hidden until the catalog is on and the player has reached its
// level or start count, then shown for the rest of the run; a tap opens the catalog, or shows the
// no-connection popup while offline.
#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"
#include "sdk_extensions/AppCatalog/NoInternetConnectionWarning.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

class AppCatalogButton : public Engine::Component {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<NoInternetConnectionWarning> noInternetConnectionWarning;
  Engine::Ptr<Engine::GameObject> redDot;
  bool isEligibleToShow = false;

  static bool ShouldShow();
  void Show();
  void Hide();
  void OnClick();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine EligibilityRoutine();
  void Listen();

  Engine::SubscriptionId clickSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
