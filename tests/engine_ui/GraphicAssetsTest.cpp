#include "UIFixture.h"
#include "engine/render/Renderer.h"

namespace UITest {
namespace {

using GraphicAssetsTest = UIWorld;

TEST_F(GraphicAssetsTest, OneSpriteServesImagesAndSpriteRenderers) {
  auto atlas = Rendering::Texture::Create("Atlas", 512, 256);
  auto sprite = Rendering::Sprite::Create("Coin", Rect(64, 0, 200, 100), {0.5f, 0.0f}, 50.0f, atlas, {10, 20, 30, 40});
  auto canvas = CreateCanvas("Canvas");

  auto image = Child(canvas->rectTransform(), "Icon")->gameObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  // The canvas's reference is 100 pixels per unit: a 50-per-unit sprite shows at twice its pixels.
  EXPECT_FLOAT_EQ(image->preferredWidth(), 400.0f);
  image->SetType(Image::Type::Sliced);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 120.0f);

  auto world = GameObject::Create("Coin");
  auto renderer = world->AddComponent<SpriteRenderer>();
  renderer->sprite = image->sprite();
  EXPECT_EQ(renderer->sprite->texture, atlas);
  ExpectVec(renderer->localBounds().size(), {4, 2, 0});
  ExpectVec(renderer->localBounds().center, {0, 1, 0});

  // Materials and textures are the rendering module's, shared by identity.
  auto material = Rendering::Material::Create("UI/Default");
  image->SetMaterial(material);
  material->SetColor(Color::red());
  EXPECT_EQ(image->material()->color(), Color::red());
  auto raw = Child(canvas->rectTransform(), "Raw")->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(atlas);
  EXPECT_FLOAT_EQ(raw->preferredWidth(), 512.0f);
}

}  // namespace
}  // namespace UITest
