#include "game/Extensions/ExtensionsTextures.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Extensions {

using Engine::Rendering::FilterMode;
using Engine::Rendering::Texture;

std::shared_ptr<Texture> CreateSolidColorTexture(const Engine::Color& color, int width, int height) {
  if (width <= 0 || height <= 0) {
    Engine::Log::Error("CreateSolidColorTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                       " is not positive.");
    return nullptr;
  }
  auto texture = Texture::Create("SolidColor", width, height);
  texture->SetPixels(std::vector<Engine::Color>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color));
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture> CreateReadableTexture(const Engine::Rendering::Sprite* sprite) {
  if (!sprite || !sprite->texture) {
    Engine::Log::Error("CreateReadableTexture: the sprite or its texture is missing.");
    return nullptr;
  }
  // The copy through a render target keeps the colours as they are (linear), so the area is read
  // straight from the source.
  const int width = static_cast<int>(sprite->rect.width);
  const int height = static_cast<int>(sprite->rect.height);
  if (width <= 0 || height <= 0) {
    Engine::Log::Error("CreateReadableTexture: sprite \"" + sprite->name + "\" has an empty area.");
    return nullptr;
  }
  auto texture = Texture::Create(sprite->texture->name(), width, height);
  texture->SetPixels(sprite->texture->GetPixels(static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y),
                                                width, height));
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture> MyResize(const Texture* texture, int newWidth, int newHeight) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) {
    Engine::Log::Error("MyResize: the texture is missing or empty.");
    return nullptr;
  }
  if (newWidth <= 0 || newHeight <= 0) {
    Engine::Log::Error("MyResize: size " + std::to_string(newWidth) + "x" + std::to_string(newHeight) +
                       " is not positive.");
    return nullptr;
  }
  const int sourceWidth = texture->width();
  const int sourceHeight = texture->height();
  const float targetAspect = static_cast<float>(newWidth) / static_cast<float>(newHeight);
  const float sourceAspect = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);

  // Crop about the centre: a wider source loses columns on both sides, a taller one rows at the
  // top and bottom.
  int cropWidth = sourceWidth;
  int cropHeight = sourceHeight;
  int offsetX = 0;
  int offsetY = 0;
  if (sourceAspect > targetAspect) {
    cropWidth = static_cast<int>(static_cast<float>(sourceHeight) * targetAspect);
    offsetX = (sourceWidth - cropWidth) / 2;
  } else if (sourceAspect < targetAspect) {
    cropHeight = static_cast<int>(static_cast<float>(sourceWidth) / targetAspect);
    offsetY = (sourceHeight - cropHeight) / 2;
  }
  if (cropWidth <= 0) cropWidth = 1;
  if (cropHeight <= 0) cropHeight = 1;

  auto cropped = Texture::Create(texture->name(), cropWidth, cropHeight);
  cropped->filterMode = FilterMode::Point;
  cropped->SetPixels(texture->GetPixels(offsetX, offsetY, cropWidth, cropHeight));
  cropped->Apply();

  // Point sampling: each target pixel takes the cropped pixel under its centre.
  auto result = Texture::Create(texture->name(), newWidth, newHeight);
  result->filterMode = FilterMode::Point;
  std::vector<Engine::Color> pixels;
  pixels.reserve(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
  for (int y = 0; y < newHeight; ++y) {
    const int sy = static_cast<int>((static_cast<double>(y) + 0.5) * cropHeight / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int sx = static_cast<int>((static_cast<double>(x) + 0.5) * cropWidth / newWidth);
      pixels.push_back(cropped->GetPixel(sx, sy));
    }
  }
  result->SetPixels(pixels);
  result->Apply();
  return result;
}

}  // namespace Extensions
