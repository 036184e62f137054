#pragma once
// The overlay shown while a location loads: picture and name of the location, a progress bar that
// is never shown empty, the download size or an error, and an animated "Loading..." text.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Infrastructure::Services {

class LoadingScreen : public Engine::Behaviour {
 public:
  // Raised when the overlay has faded out.
  Engine::Event<> OnComplete;
  float fadeTime = 0.5f;
  std::string defaultLoadingText = "Loading";
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Slider> slider;
  Engine::Ptr<Engine::UI::Text> downloadText;
  std::string downloadTextFormat = "{0}/{1}";
  Engine::Ptr<Engine::UI::Image> locationSplash;
  Engine::Ptr<Engine::UI::Text> loadingText;
  Engine::Ptr<Engine::UI::Text> loadingTextShadow;
  Engine::Ptr<Engine::UI::Text> locationNameText;
  Engine::RoutineHandle loadingTextRoutine;

  static constexpr const char* kNoInternetText = "Error: No internet!";

  void Show();
  void Show(const LocationData& data);
  void UpdateProgress(float loadProgress);
  void UpdateProgress(float loadProgress, int64_t currentLoadedBytes, int64_t maxLoadedbytes);
  void SetNoInternetText();
  void Hide();

  // Whether the overlay is up (opaque or still fading out).
  bool IsShown() const;

 private:
  void SetSlider(float loadProgress);
  void SetDownloadText(const std::string& text);
  Engine::Routine LoadingTextAnimation();
  Engine::Tweening::Tween fadeTween;
};

}  // namespace Infrastructure::Services
