/*
 * Turns a cached picture file into a centred sprite, or returns null with a logged error.
 */
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsIO.h"

#include "engine/data/Files.h"
#include "engine/render/ImageConversion.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

std::shared_ptr<Engine::Rendering::Sprite> CrossPromoPlacementsIO::LoadSprite(const std::string& filePath) {
  const std::string path = GetTemporaryCacheAssetPath(filePath);
  CrossPromoPlacementsLogger::Log("Trying to load file: " + path);
  // An empty cache path skips the read and ends in the same failure branch as an unreadable file.
  const auto bytes = path.empty() ? std::nullopt : Engine::Files::ReadAllText(path);
  auto texture = Engine::Rendering::Texture::Create(Engine::Files::GetFileName(filePath, true), 512, 512);
  if (!bytes || !Engine::Rendering::ImageConversion::LoadImage(*texture, *bytes)) {
    CrossPromoPlacementsLogger::LogError("Failed to load texture from file: " + filePath);
    return nullptr;
  }
  // The rect takes the texture's size after decoding, not the 512 by 512 it was created with, so
  // the sprite spans the whole texture; at 100 pixels per unit, 300 pixels make 3 units.
  auto sprite = Engine::Rendering::Sprite::Create(
      texture->name(), Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
      {0.5f, 0.5f}, 100.0f, texture);
  CrossPromoPlacementsLogger::Log("Texture is loaded from file: " + path);
  return sprite;
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
