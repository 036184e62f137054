#pragma once
// Pictures to and from bytes: PNG and JPEG decoding (libpng, libjpeg) into a texture of the
// picture's size, and PNG encoding of a texture. Bytes of any other kind, or broken ones, fail
// cleanly and leave the texture as it was.
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace Engine::Rendering::ImageConversion {

// Decodes a PNG or JPEG picture into `texture`, which takes the picture's size.
bool LoadImage(Texture& texture, std::string_view bytes);
// The texture as an 8-bit RGBA PNG file's bytes; empty for an empty texture.
std::string EncodeToPNG(const Texture& texture);

}  // namespace Engine::Rendering::ImageConversion
