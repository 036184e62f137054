#include "engine/render/Sprite.h"

namespace Engine::Rendering {

std::shared_ptr<Sprite> Sprite::Create(std::string name, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                                       std::shared_ptr<Texture> texture, const Vector4& border) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  s->border = border;
  s->texture = std::move(texture);
  return s;
}

Bounds Sprite::bounds() const {
  // Authored data may carry a zero; a sprite then measures as at 100 pixels per unit.
  float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  Vector3 size(rect.width / ppu, rect.height / ppu, 0.0f);
  Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
  return Bounds(center, size);
}

}  // namespace Engine::Rendering
