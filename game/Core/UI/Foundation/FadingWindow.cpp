/*
 * Fades a window's canvas group and keeps its registration with UIRoot in step with isDisplayed_.
 * That flag makes each registration pair with one removal, whether the removal comes from FadeOut
 * or from the destructor.
 */
#include "game/Core/UI/Foundation/FadingWindow.h"

#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::Foundation {

// A window destroyed while shown still withdraws its configuration; after FadeOut the flag is
// already false.
FadingWindow::~FadingWindow() {
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* FadingWindow::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void FadingWindow::ManualAwake() {
  // A repeated call must not deactivate a window that has been shown since.
  if (awake_) return;
  awake_ = true;
  Group()->gameObject()->SetActive(false);
}

// Adds the canvas group on first use, so a template may come without one.
Engine::UI::CanvasGroup* FadingWindow::Group() {
  Engine::GameObject* target = content ? content.get() : gameObject();
  auto group = target->GetComponent<Engine::UI::CanvasGroup>();
  return group ? group.get() : target->AddComponent<Engine::UI::CanvasGroup>().get();
}

// A second show restarts the fade but adds the configuration once.
void FadingWindow::FadeIn() {
  ::Extensions::Show(*Group(), showFadeTime);
  // The flag must be tested before it is set below, or the configuration would never be added.
  if (!isDisplayed_) UIRoot::AddConfiguration(this);
  isDisplayed_ = true;
}

void FadingWindow::FadeOut(std::function<void()> onEnd) {
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
  isDisplayed_ = false;
  ::Extensions::Hide(*Group(), std::move(onEnd), hideFadeTime, hideDelay);
}

}  // namespace Core::UI::Foundation
