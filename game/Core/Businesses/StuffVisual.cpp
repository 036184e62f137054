#include "game/Core/Businesses/StuffVisual.h"

#include "engine/core/Log.h"

namespace Core {

const StuffVisualData* StuffVisual::DataFor(StyleType style) const {
  for (const auto* data : visualData) {
    if (data && data->style == style) return data;
  }
  // The remote preview style can name a style this piece was not authored with; it keeps its look.
  Engine::Log::Warning("StuffVisual has no visual for style " + std::to_string(static_cast<int>(style)) +
                       "; it keeps its look.");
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
