#pragma once
// A paint job as the paint booth and the wash apply it: a material and, per shader property, the
// colours and the start and end values the states move between.
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Core::TrafficSystem {

class CarPaintPreset : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Rendering::Material> material;
  Engine::Color baseColor = Engine::Color::white();
  std::string baseColorProperty;
  Engine::Color paintColor = Engine::Color::white();
  std::string paintColorProperty;
  std::string paintValueProperty;
  float paintStartValue = 0.0f;
  float paintEndValue = 1.0f;
  Engine::Color dirtColor = Engine::Color::white();
  std::string dirtColorProperty;
  std::string dirtValueProperty;
  float dirtStartValue = 0.0f;
  float dirtEndValue = 1.0f;
  std::string specularValueProperty;
  float specularStartValue = 0.0f;
  float specularEndValue = 1.0f;
};

}  // namespace Core::TrafficSystem
