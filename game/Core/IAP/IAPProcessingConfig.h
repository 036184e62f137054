#pragma once
// Texts, colours and closing delay of the overlay shown while a purchase runs.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"

namespace Core::IAP {

class IAPProcessingConfig : public Engine::DataAsset {
 public:
  std::string processingText = "Processing";
  std::string successText = "Success";
  std::string failedText = "Failed";
  Engine::Color processingTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color successTextColor{0.0f, 1.0f, 0.0f, 1.0f};
  Engine::Color failedTextColor{1.0f, 0.0f, 0.0f, 1.0f};
  float hideDelay = 0.5f;
};

}  // namespace Core::IAP
