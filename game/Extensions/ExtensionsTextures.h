#pragma once
// The texture helpers of Extensions: solid-colour textures, readable copies of a sprite's area and
// centre-cropped resizes. The results are new textures; the sources are left untouched.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Extensions {

// A new width x height texture filled with the colour (applied). None, with a log line, for a
// non-positive size.
std::shared_ptr<Engine::Rendering::Texture> CreateSolidColorTexture(const Engine::Color& color, int width = 256,
                                                                   int height = 256);

// The sprite's area of its texture as a new texture of the area's size (truncated to whole
// pixels). None, with a log line, for a missing sprite or texture or an empty area.
std::shared_ptr<Engine::Rendering::Texture> CreateReadableTexture(const Engine::Rendering::Sprite* sprite);

// The texture cropped about its centre to the new aspect ratio, then scaled to the new size with
// point sampling. None, with a log line, for a missing or empty texture or a non-positive size.
std::shared_ptr<Engine::Rendering::Texture> MyResize(const Engine::Rendering::Texture* texture, int newWidth,
                                                     int newHeight);

}  // namespace Extensions
