#include "game/Infrastructure/Services/LoadingScreen.h"

#include "engine/dotnet/Format.h"
#include "engine/ui/UITweens.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Infrastructure::Services {

void LoadingScreen::Show() {
  UpdateProgress(0.0f);
  // A fade still running from the last Hide would empty the overlay that is being shown.
  fadeTween.Kill();
  if (content) {
    content->SetAlpha(1.0f);
    content->SetBlocksRaycasts(true);
    content->SetInteractable(true);
  }
  if (!loadingTextRoutine.IsRunning())
    loadingTextRoutine = Core::Infrastructure::CoroutineRunner::StartRoutine(LoadingTextAnimation());
}

void LoadingScreen::Show(const LocationData& data) {
  Show();
  if (locationSplash) locationSplash->SetSprite(data.locationSplash);
  if (locationNameText) locationNameText->SetText(data.locationName);
  if (loadingTextShadow) loadingTextShadow->SetText(data.locationName);
}

void LoadingScreen::UpdateProgress(float loadProgress) {
  SetDownloadText(std::string());
  SetSlider(loadProgress);
}

void LoadingScreen::UpdateProgress(float loadProgress, int64_t currentLoadedBytes, int64_t maxLoadedbytes) {
  SetSlider(loadProgress);
  SetDownloadText(Engine::Format(downloadTextFormat, SimpleTypeExtentions::FormatBytes(currentLoadedBytes),
                                 SimpleTypeExtentions::FormatBytes(maxLoadedbytes)));
}

void LoadingScreen::SetNoInternetText() { SetDownloadText(kNoInternetText); }

void LoadingScreen::Hide() {
  Core::Infrastructure::CoroutineRunner::StopRoutine(loadingTextRoutine);
  loadingTextRoutine = Engine::RoutineHandle();
  if (!content) {
    OnComplete.Invoke();
    return;
  }
  fadeTween.Kill();
  Engine::Ptr<LoadingScreen> self(this);
  fadeTween = Engine::UI::DOFade(*content, 0.0f, fadeTime).SetDelay(0.5f).OnComplete([self] {
    if (!self) return;
    if (self->content) {
      self->content->SetBlocksRaycasts(false);
      self->content->SetInteractable(false);
    }
    self->OnComplete.Invoke();
  });
}

bool LoadingScreen::IsShown() const { return content && content->alpha() > 0.0f && content->blocksRaycasts(); }

void LoadingScreen::SetSlider(float loadProgress) {
  if (!slider) return;
  float p = loadProgress < 0.0f ? 0.0f : (loadProgress > 1.0f ? 1.0f : loadProgress);
  slider->SetValue(0.15f + 0.85f * p);
}

void LoadingScreen::SetDownloadText(const std::string& text) {
  if (downloadText) downloadText->SetText(text);
}

Engine::Routine LoadingScreen::LoadingTextAnimation() {
  Engine::Ptr<LoadingScreen> self(this);
  for (;;) {
    for (const char* dots : {".", "..", "..."}) {
      if (!self) co_return;
      if (self->loadingText) self->loadingText->SetText(self->defaultLoadingText + dots);
      co_await Engine::WaitForSeconds{0.3f};
    }
    co_await Engine::NextFrame{};
  }
}

}  // namespace Infrastructure::Services
