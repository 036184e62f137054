/*
 * Implements textures with lazily allocated pixels, shaders as lists of declared properties, and
 * the id-keyed stores of materials and property blocks. Names turn into ids through
 * Shader::PropertyToID, so a value set by name can be read by id and the reverse. A material's
 * float and vector getters look at its own values first, then the shader's default, then zero;
 * property blocks know no shader and go straight to zero. In a texture, pixels_ is either empty or
 * exactly width × height long, and the indexing relies on that.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Rendering {

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->SetName(std::move(name));
  // Negative sizes become 0, which keeps PixelCount from turning them into huge unsigned numbers.
  t->width_ = width > 0 ? width : 0;
  t->height_ = height > 0 ? height : 0;
  return t;
}

void Texture::Reinitialize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Old pixels would no longer match the new size; empty means unwritten again.
  pixels_.clear();
}

std::vector<Color>& Texture::EnsurePixels() {
  if (pixels_.empty()) pixels_.assign(PixelCount(), Color());
  return pixels_;
}

std::vector<Color> Texture::GetPixels() const {
  // Builds the blank pixels for the caller only, so reading never allocates the texture's own
  // storage.
  return pixels_.empty() ? std::vector<Color>(PixelCount(), Color()) : pixels_;
}

Color Texture::GetPixel(int x, int y) const {
  if (pixels_.empty()) return {};
  // Stored pixels imply that both sides are at least 1, so the clamp range is valid. In a texture
  // 4 wide, x = 9 reads column 3.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, const Color& color) {
  // This check comes before EnsurePixels, so a write outside the texture allocates nothing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EnsurePixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  if (blockWidth <= 0 || blockHeight <= 0) return {};
  std::vector<Color> block;
  block.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  for (int j = 0; j < blockHeight; ++j) {
    for (int i = 0; i < blockWidth; ++i) {
      const int px = x + i;
      const int py = y + j;
      // Unlike GetPixel, this does not clamp: a block 2 wide at x = 3 of a texture 4 wide gets
      // column 3, then transparent black.
      const bool inside = !pixels_.empty() && px >= 0 && py >= 0 && px < width_ && py < height_;
      block.push_back(inside ? pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                                       static_cast<std::size_t>(px)]
                             : Color());
    }
  }
  return block;
}

bool Texture::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != PixelCount()) return false;
  pixels_ = colors;
  return true;
}

bool Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  // The sign checks come first, because two negative sides would convert to huge unsigned values.
  // A block with a zero side and no colours passes and writes nothing.
  if (blockWidth < 0 || blockHeight < 0 ||
      colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight))
    return false;
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i)
      SetPixel(x + i, y + j, colors[static_cast<std::size_t>(j) * static_cast<std::size_t>(blockWidth) +
                                    static_cast<std::size_t>(i)]);
  return true;
}

std::shared_ptr<Shader> Shader::Create(std::string name, std::vector<Property> properties) {
  auto s = std::make_shared<Shader>();
  s->SetName(std::move(name));
  s->properties_ = std::move(properties);
  return s;
}

int Shader::PropertyToID(std::string_view name) {
  // FNV-1a: stable across runs and independent of call order.
  uint32_t h = 2166136261u;
  // Reading bytes as unsigned char gives the same id whether or not plain char is signed. The
  // multiplication wraps modulo 2^32 by design.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // Ids use the full 32 bits and can be negative, so they serve as map keys, not as indices or
  // with -1 as "none".
  return static_cast<int>(h);
}

const Shader::Property* Shader::FindProperty(int id) const {
  // Hashes each declared name until one matches, so the first of any duplicates wins. The pointer
  // refers into this shader's list and must not outlive the shader.
  for (const auto& p : properties_)
    if (PropertyToID(p.name) == id) return &p;
  return nullptr;
}

float MaterialPropertyBlock::GetFloat(int id) const {
  auto it = floats_.find(id);
  // An unset value reads as 0, the same as a stored 0; HasFloat tells them apart.
  return it == floats_.end() ? 0.0f : it->second;
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4(0.0f) : it->second;
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  auto it = textures_.find(Shader::PropertyToID(name));
  return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> Material::Create(std::string name, std::shared_ptr<Shader> shader) {
  auto m = std::make_shared<Material>();
  m->SetName(std::move(name));
  m->shader_ = std::move(shader);
  return m;
}

std::shared_ptr<Material> Material::Instantiate(const Material& source, std::string name) {
  // The shader is shared, not copied. The render queue is copied separately below because
  // CopyPropertiesFromMaterial leaves it out.
  auto m = Create(std::move(name), source.shader_);
  m->CopyPropertiesFromMaterial(source);
  m->renderQueue = source.renderQueue;
  return m;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // Each store is replaced, not merged, so values set only on this material are lost. Textures are
  // shared with the other material; shader and render queue stay as they were.
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  textureST_ = other.textureST_;
  keywords_ = other.keywords_;
}

bool Material::HasProperty(int id) const {
  if (shader_ && shader_->FindProperty(id)) return true;
  // A texture explicitly set to null still counts as set; an offset or scale alone does not.
  return floats_.count(id) || vectors_.count(id) || textures_.count(id);
}

float Material::GetFloat(int id) const {
  if (auto it = floats_.find(id); it != floats_.end()) return it->second;
  // The shader's declared type is not checked: a default of (0.5, 0, 0, 1) reads as 0.5 here.
  if (shader_)
    if (const auto* p = shader_->FindProperty(id)) return p->defaultValue.x;
  return 0.0f;
}

Vector4 Material::GetVector(int id) const {
  if (auto it = vectors_.find(id); it != vectors_.end()) return it->second;
  if (shader_)
    if (const auto* p = shader_->FindProperty(id)) return p->defaultValue;
  return Vector4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(Shader::PropertyToID(name));
  // There is no shader fallback for textures: null means either unset or set to null.
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  // A new entry starts at scale 1 and offset 0, and an existing one is kept. Offset (0.25, 0.5) on
  // a new entry gives (1, 1, 0.25, 0.5); setting scale (2, 3) afterwards gives (2, 3, 0.25, 0.5).
  auto [it, fresh] = textureST_.try_emplace(Shader::PropertyToID(name), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  it->second.z = offset.x;
  it->second.w = offset.y;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = textureST_.find(Shader::PropertyToID(name));
  return it == textureST_.end() ? Vector2(0.0f) : Vector2(it->second.z, it->second.w);
}
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  auto [it, fresh] = textureST_.try_emplace(Shader::PropertyToID(name), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  it->second.x = scale.x;
  it->second.y = scale.y;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  auto it = textureST_.find(Shader::PropertyToID(name));
  // An unset scale reads as 1, matching the starting entry the setters create.
  return it == textureST_.end() ? Vector2(1.0f) : Vector2(it->second.x, it->second.y);
}

}  // namespace Engine::Rendering
