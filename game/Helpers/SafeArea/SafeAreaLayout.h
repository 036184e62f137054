#pragma once
// Keeps a UI container inside the safe area computed at load time.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kestrow::Helpers {

class SafeAreaLayout : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::RectTransform> safeContent;

  void Awake() override;
};

// Shows the safe area and the strips above and below it; refreshes every frame.
class SafeAreaVisualizer : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::RectTransform> safeAreaPanel;
  Engine::Ptr<Engine::UI::RectTransform> topPanel;
  Engine::Ptr<Engine::UI::RectTransform> bottomPanel;

  void Update() override;
};

}  // namespace Kestrow::Helpers
