#include "game/Core/Businesses/StuffVisual.h"

namespace Core {

const StuffVisualData* StuffVisual::DataFor(StyleType style) const {
  for (const auto* data : visualData) {
    if (data && data->style == style) return data;
  }
  return nullptr;
}

void StuffVisual::SetVisualImmediately(StyleType style) {
  const auto* data = DataFor(style);
  if (data && meshHolder) meshHolder->SetMesh(data->mesh, data->materials);
}

void StuffVisual::ChangeVisual(StyleType style) {
  const auto* data = DataFor(style);
  if (!data || !meshHolder) return;
  meshHolder->SetMesh(data->mesh, data->materials);
  meshHolder->Animate();
}

}  // namespace Core
