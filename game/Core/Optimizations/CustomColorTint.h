#pragma once
// Tints one renderer that uses the vertex-lit shader through a per-renderer property block, so the
// shared material is never copied.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class CustomColorTint : public Engine::Behaviour {
 public:
  Engine::Color _color = Engine::Color::white();
  std::optional<Engine::Rendering::MaterialPropertyBlock> _propertyBlock;
  // The vertex-lit shader, once a material using it has been met.
  static inline std::shared_ptr<Engine::Rendering::Shader> _desiredShader;

  const Engine::Color& ColorTint() const { return _color; }
  void SetColorTint(const Engine::Color& color) { SetColor(color); }
  void SetColor(const Engine::Color& color);

  void Start() override;
};
