/*
 * Sets the cover's text and colour and hands its appearing and disappearing to the animation
 * helpers, passing the caller's end callback along.
 */
#include "game/Core/UI/Filler/FillerLoadingUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

namespace Core {

using ::Features::SimpleAnimation::Helpers::SimpleAnimationExtensions;

Engine::UI::RectTransform* FillerLoadingUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void FillerLoadingUI::Show(const std::string& text) {
  SetText(text);
  SimpleAnimationExtensions::SetActiveWithAnimation(content.get());
}

void FillerLoadingUI::Hide(std::function<void()> onEnd) {
  // With no content there is nothing to animate, so the callback runs at once and a caller waiting
  // for the end is not left hanging.
  if (!content) {
    if (onEnd) onEnd();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.get(), std::move(onEnd));
}

void FillerLoadingUI::SetText(const std::string& text) {
  if (loadingText) loadingText->SetText(text);
}

void FillerLoadingUI::SetTextColor(const Engine::Color& color) {
  if (loadingText) loadingText->SetColor(color);
}

// Counts the parents too: under an inactive parent the cover is reported as not shown.
bool FillerLoadingUI::IsShown() const { return content && content->gameObject()->activeInHierarchy(); }

}  // namespace Core
