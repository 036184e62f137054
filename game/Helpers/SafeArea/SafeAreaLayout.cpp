#include "game/Helpers/SafeArea/SafeAreaLayout.h"

#include "game/Helpers/SafeArea/SafeArea.h"

namespace Kestrow::Helpers {

void SafeAreaLayout::Awake() {
  if (!safeContent) safeContent = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  if (!safeContent) return;
  safeContent->SetAnchorMin(SafeArea::AnchorMin());
  safeContent->SetAnchorMax(SafeArea::AnchorMax());
}

void SafeAreaVisualizer::Update() {
  SafeArea::Refresh();
  const Engine::Vector2 min = SafeArea::AnchorMin();
  const Engine::Vector2 max = SafeArea::AnchorMax();
  if (topPanel) {
    topPanel->SetAnchorMin({0.0f, max.y});
    topPanel->SetAnchorMax({1.0f, 1.0f});
  }
  if (safeAreaPanel) {
    safeAreaPanel->SetAnchorMin(min);
    safeAreaPanel->SetAnchorMax(max);
  }
  if (bottomPanel) {
    bottomPanel->SetAnchorMin({0.0f, 0.0f});
    bottomPanel->SetAnchorMax({1.0f, min.y});
  }
}

}  // namespace Kestrow::Helpers
