#pragma once
// The definition of one spend area, shared by its scene object and by every feature that names the
// area by id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"

namespace Core::Businesses {

class SpendAreaData : public Engine::DataAsset {
 public:
  uint64_t openCost = 0;
  // x the least, y the most gems that finish the area.
  Engine::Vector2Int minMaxGemOpenCost{3, 20};
  std::string editorCost;
  float moneyCasePercent = 0.0f;
  std::string editorMoneyCasePercent;
  bool testValue = false;
  std::string uniqueID;
  // The areas before and after this one in the location's progression graph.
  std::vector<Engine::Ptr<SpendAreaData>> prewAreas;
  std::vector<Engine::Ptr<SpendAreaData>> nextAreas;

  // Authoring displays only.
  void UpdateEditorValues();
  std::string GetEditorCost() const;
  std::string GetPercent() const;
};

}  // namespace Core::Businesses
