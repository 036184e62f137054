#pragma once
// A sprite: an area of a texture shown as a picture, by sprite renderers in the world and by images
// in the user interface alike. Sprites are shared assets, held and compared by identity; content
// builds them once and fills the fields.
#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace Engine::Rendering {

struct Sprite {
  std::string name;
  // The sprite's area in its texture, in pixels.
  Rect rect;
  // Normalised within the rectangle; sprite renderers place the sprite around it.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // Nine-slice borders in pixels: left, bottom, right, top.
  Vector4 border{0.0f};
  std::shared_ptr<Texture> texture;

  // A non-positive pixels-per-unit falls back to 100.
  static std::shared_ptr<Sprite> Create(std::string name, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, std::shared_ptr<Texture> texture = nullptr,
                                        const Vector4& border = Vector4(0.0f));
  // In local units, around the pivot.
  Bounds bounds() const;
};

}  // namespace Engine::Rendering
