#pragma once
// A tool step that, as the work goes on, shrinks the glue items' inputs away and grows their
// outputs in, one glue item per stretch of progress.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/Tool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

struct GlueItem {
  std::vector<Engine::Ptr<Engine::Transform>> InputItems;
  std::vector<Engine::Ptr<Engine::Transform>> OutputItems;
  float AnimationTime = 0.35f;
  bool IsUsed = false;
};

class GlueTool_InteractionBehavior : public Tool_InteractionBehavior {
 public:
  std::vector<GlueItem> items;

  void Init() override;
  void CompleteInteraction() override;
  void OnProgressChangeCallback(float progress) override;

 private:
  void ResetItems();
};

}  // namespace Core::Interactable::InteractionBehavior
