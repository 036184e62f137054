#pragma once
// Loads the promoted game's media into the window when a game becomes current: icon, then logo,
// then video, each for the game current when its step begins; the cached video ends the chain
// with OnReadyToShow. A failed download leaves its widget as it was; a failed video never
// reports ready.
#include "engine/core/Component.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Graphic.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoResourcesSetter : public Engine::Component {
 public:
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Image> logo;
  Engine::Ptr<Engine::Rendering::VideoPlayer> videoPlayer;

  void Start() override;
  void OnDestroy() override;
  void OnRequested();

 private:
  Engine::Routine LoadRoutine();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
