#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Optimizations/CustomColorTint.h"

namespace {
constexpr const char* kVertexLitShader = "UberBRP/VertexLit";
constexpr const char* kTintProperty = "_VertexTintColor";
}  // namespace

void CustomColorTint::Start() { SetColor(_color); }

void CustomColorTint::SetColor(const Engine::Color& color) {
  auto renderer = GetComponent<Engine::Renderer>();
  auto material = renderer ? renderer->sharedMaterial() : nullptr;
  const auto shader = material ? material->shader() : nullptr;
  if (shader && !_desiredShader && shader->name() == kVertexLitShader) _desiredShader = shader;
  if (!shader || shader != _desiredShader) {
    Engine::Log::Error("Custom Color Tint Placed On Wrong Material! Change Material Shader To 'UberBRP/VertexLit'",
                       this);
    return;
  }
  if (!_propertyBlock) _propertyBlock.emplace();
  _color = color;
  _propertyBlock->SetColor(kTintProperty, _color);
  renderer->SetPropertyBlock(*_propertyBlock);
}
