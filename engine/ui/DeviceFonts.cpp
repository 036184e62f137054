/*
 * Keeps one process-wide list of fonts, found by their path, and builds dynamic font assets.
 * Install fills the list, which the path listing and Load read; CreateFontAsset takes a font from
 * its caller and does not consult the list.
 */
#include "engine/ui/DeviceFonts.h"

#include <algorithm>
#include <utility>

namespace Engine::UI {

namespace {

std::vector<std::shared_ptr<const Font>>& Installed() {
  static std::vector<std::shared_ptr<const Font>> fonts;
  return fonts;
}

// Cuts the folder and the last extension: "fonts/Demo.Bold.ttf" gives "Demo.Bold". A name whose
// only dot comes first, such as ".ttf", stays whole.
std::string FileStem(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  if (dot != std::string::npos && dot > 0) file.resize(dot);
  return file;
}

}  // namespace

void DeviceFonts::Install(const std::string& path, std::vector<std::string> familyNames) {
  auto font = std::make_shared<Font>(Font{FileStem(path), path, std::move(familyNames)});
  auto& fonts = Installed();
  // A known path is replaced in its slot, so paths stay unique and in order; holders of the old
  // pointer keep the old font.
  auto it = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f->path == path; });
  if (it != fonts.end()) {
    *it = std::move(font);
  } else {
    fonts.push_back(std::move(font));
  }
}

void DeviceFonts::Clear() { Installed().clear(); }

std::vector<std::string> DeviceFonts::GetPathsToOSFonts() {
  std::vector<std::string> paths;
  for (const auto& font : Installed()) paths.push_back(font->path);
  return paths;
}

std::shared_ptr<const Font> DeviceFonts::Load(const std::string& path) {
  for (const auto& font : Installed())
    if (font->path == path) return font;
  return nullptr;
}

std::shared_ptr<DynamicFontAsset> DynamicFontAsset::CreateFontAsset(std::shared_ptr<const Font> font) {
  if (!font) return nullptr;
  auto asset = std::make_shared<DynamicFontAsset>();
  asset->name = font->name;
  asset->atlasTexture = Rendering::Texture::Create(font->name + " Atlas", kAtlasSize, kAtlasSize);
  asset->material = Rendering::Material::Create(font->name + " Atlas Material");
  asset->material->SetMainTexture(asset->atlasTexture);
  // Moved last, because the lines above still read the name through font.
  asset->sourceFontFile = std::move(font);
  return asset;
}

}  // namespace Engine::UI
