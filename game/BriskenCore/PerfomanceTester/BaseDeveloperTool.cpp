#include "game/BriskenCore/PerfomanceTester/BaseDeveloperTool.h"

namespace Kestrow::DeveloperUtilities {

void BaseDeveloperTool::Show() {
  if (canvas) canvas->SetEnabled(true);
}

void BaseDeveloperTool::Hide() {
  if (canvas) canvas->SetEnabled(false);
}

void BaseDeveloperTool::TogglePanel() {
  isOpened = !isOpened;
  if (content) content->SetActive(isOpened);
}

void BaseDeveloperTool::Start() {
  if (toggleConsole) toggleId_ = toggleConsole->onClick.AddListener([this] { TogglePanel(); }, this);
  InitInternal();
}

void BaseDeveloperTool::OnDestroy() {
  if (toggleConsole && toggleId_) toggleConsole->onClick.RemoveListener(toggleId_);
  toggleId_ = 0;
}

}  // namespace Kestrow::DeveloperUtilities
