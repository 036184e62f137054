#include "game/Core/UI/DailyPass/DailyPassWindow.h"

#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::DailyPass {

DailyPassWindow::~DailyPassWindow() {
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* DailyPassWindow::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DailyPassWindow::MarkShown() {
  if (!isDisplayed_) UIRoot::AddConfiguration(this);
  isDisplayed_ = true;
}

void DailyPassWindow::MarkHidden() {
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
  isDisplayed_ = false;
}

bool DailyPassRunWindow::AwakeOnce() {
  if (awake_) return false;
  awake_ = true;
  myRectTransform = ::Extensions::GetRectTransform(this);
  return true;
}

}  // namespace Core::UI::DailyPass
