#pragma once
// The font files installed on the device, simulated: each file has a path and the family names
// written inside it, which tests and tools set. A dynamic font asset is made from such a file and
// draws through its own material on an atlas texture it fills as characters are needed.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// A font file opened as a font.
struct Font {
  // The file name without its folder and extension.
  std::string name;
  std::string path;
  // The family names inside the file.
  std::vector<std::string> fontNames;
};

class DeviceFonts {
 public:
  // Installs (or replaces) the file at `path`.
  static void Install(const std::string& path, std::vector<std::string> familyNames);
  static void Clear();
  // The installed files' paths, in the order they were installed.
  static std::vector<std::string> GetPathsToOSFonts();
  // The font in the file at `path`; none when no file is installed there.
  static std::shared_ptr<const Font> Load(const std::string& path);
};

struct DynamicFontAsset : FontAsset {
  std::shared_ptr<const Font> sourceFontFile;
  std::shared_ptr<Rendering::Texture> atlasTexture;

  static constexpr int kAtlasSize = 1024;
  // The renderer's defaults: a square atlas and a material of the font's own that samples it.
  static std::shared_ptr<DynamicFontAsset> CreateFontAsset(std::shared_ptr<const Font> font);
};

}  // namespace Engine::UI
