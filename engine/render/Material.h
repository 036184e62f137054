#pragma once
// Shaders, textures, materials and per-renderer property blocks: named float, colour, vector and
// texture properties, as the game sets and reads them. Colours and vectors share one store.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// Assets (textures, shaders, materials, sprites) live in their own namespace; the user-interface
// module uses the same ones.
namespace Engine::Rendering {

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Pixels are kept in memory, row by row from the bottom row (y = 0) up; a new texture is
// transparent black, and its storage is only allocated on the first write (content declares large
// textures that nothing ever reads). There is no GPU copy, so Apply has nothing to upload.
class Texture : public Object {
 public:
  static std::shared_ptr<Texture> Create(std::string name, int width = 0, int height = 0);
  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode = FilterMode::Bilinear;

  // Coordinates outside the texture are clamped to its edge; an empty texture reads transparent black.
  Color GetPixel(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, const Color& color);
  std::vector<Color> GetPixels() const;
  // The block's rows from the bottom up; parts outside the texture read transparent black.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // Needs one colour per pixel; an array of another length changes nothing (returns false).
  bool SetPixels(const std::vector<Color>& colors);
  // Writes the block's rows from the bottom up; pixels outside the texture are skipped. Needs
  // blockWidth x blockHeight colours; otherwise changes nothing (returns false).
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  void Apply() {}
  // A new size; the pixels are dropped (transparent black again).
  void Reinitialize(int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  std::size_t PixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  std::vector<Color>& EnsurePixels();

  std::vector<Color> pixels_;  // empty until written
};

class Shader : public Object {
 public:
  struct Property {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue{0.0f};
  };
  static std::shared_ptr<Shader> Create(std::string name, std::vector<Property> properties = {});
  // Ids stand for property names in every material and block (stable for the run).
  static int PropertyToID(std::string_view name);

  const std::vector<Property>& properties() const { return properties_; }
  const Property* FindProperty(int id) const;

 private:
  std::vector<Property> properties_;
};

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetFloat(int id, float v) { floats_[id] = v; }
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
  void SetColor(int id, const Color& c) { vectors_[id] = c.ToVector4(); }
  void SetVector(std::string_view name, const Vector4& v) { vectors_[Shader::PropertyToID(name)] = v; }
  void SetVector(int id, const Vector4& v) { vectors_[id] = v; }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { textures_[Shader::PropertyToID(name)] = std::move(t); }

  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return floats_.count(Shader::PropertyToID(name)) > 0; }
  bool HasColor(std::string_view name) const { return vectors_.count(Shader::PropertyToID(name)) > 0; }
  bool HasVector(std::string_view name) const { return HasColor(name); }

  bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
  }

 private:
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, std::shared_ptr<Texture>> textures_;
};

class Material : public Object {
 public:
  static std::shared_ptr<Material> Create(std::string name, std::shared_ptr<Shader> shader = nullptr);
  // A copy with every property and keyword ("<name> (Instance)" is the renderer's naming).
  static std::shared_ptr<Material> Instantiate(const Material& source, std::string name);

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  // Whether the shader declares the property or a value has been set on this material.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetFloat(int id, float v) { floats_[id] = v; }
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetColor(std::string_view name, const Color& c) { SetVector(Shader::PropertyToID(name), c.ToVector4()); }
  void SetColor(int id, const Color& c) { SetVector(id, c.ToVector4()); }
  Color GetColor(std::string_view name) const { return Color::FromVector4(GetVector(Shader::PropertyToID(name))); }
  Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }
  void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
  void SetVector(int id, const Vector4& v) { vectors_[id] = v; }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { textures_[Shader::PropertyToID(name)] = std::move(t); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // Offset and scale of a texture property's coordinates.
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view name) const;

  // The conventional main colour ("_Color") and main texture ("_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

  int renderQueue = 2000;
  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
  void CopyPropertiesFromMaterial(const Material& other);

 private:
  std::shared_ptr<Shader> shader_;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, std::shared_ptr<Texture>> textures_;
  std::unordered_map<int, Vector4> textureST_;  // scale xy, offset zw
  std::set<std::string> keywords_;
};

}  // namespace Engine::Rendering
