#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/Extensions/ExtensionsTextures.h"
#include "test_support/WorldFixture.h"

using Engine::Color;
using Engine::Rendering::FilterMode;
using Engine::Rendering::Sprite;
using Engine::Rendering::Texture;

namespace {

// Each pixel's red and green tell its column and row, so tests can see where a pixel came from.
Color Tag(int x, int y) { return {static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, 0.0f, 1.0f}; }

std::shared_ptr<Texture> Tagged(int width, int height) {
  auto t = Texture::Create("Source", width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t->SetPixel(x, y, Tag(x, y));
  return t;
}

class TextureExtensionsTest : public TestSupport::WorldTest {};

TEST_F(TextureExtensionsTest, TexturePixelStorage) {
  auto t = Texture::Create("T", 3, 2);
  EXPECT_EQ(t->GetPixel(1, 1), Color());
  EXPECT_EQ(t->GetPixels().size(), 6u);
  t->SetPixel(2, 1, Color::red());
  t->SetPixel(3, 1, Color::blue());   // outside: ignored
  t->SetPixel(-1, 0, Color::blue());  // outside: ignored
  EXPECT_EQ(t->GetPixel(2, 1), Color::red());
  EXPECT_EQ(t->GetPixel(9, 9), Color::red());  // clamped to the corner
  EXPECT_EQ(t->GetPixels()[5], Color::red());  // rows from the bottom up
  EXPECT_FALSE(t->SetPixels(std::vector<Color>(5, Color::green())));
  EXPECT_EQ(t->GetPixel(0, 0), Color());
  // A block reaching past the edge reads transparent black there.
  EXPECT_EQ(t->GetPixels(2, 1, 2, 1), (std::vector<Color>{Color::red(), Color()}));
  EXPECT_TRUE(t->SetPixels(0, 0, 2, 1, {Color::green(), Color::blue()}));
  EXPECT_EQ(t->GetPixel(1, 0), Color::blue());
}

TEST_F(TextureExtensionsTest, SolidColorTexture) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  auto big = Extensions::CreateSolidColorTexture(c);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width(), 256);
  EXPECT_EQ(big->height(), 256);
  EXPECT_EQ(big->GetPixels(), std::vector<Color>(256 * 256, c));

  auto small = Extensions::CreateSolidColorTexture(c, 3, 1);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->GetPixels(), std::vector<Color>(3, c));

  EXPECT_FALSE(Extensions::CreateSolidColorTexture(c, 0, 4));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(TextureExtensionsTest, ReadableTextureCopiesTheSpriteAreaTruncated) {
  auto source = Tagged(4, 4);
  auto sprite = Sprite::Create("S", Engine::Rect(1.0f, 2.0f, 2.7f, 1.9f), {0.5f, 0.5f}, 100.0f, source);
  auto copy = Extensions::CreateReadableTexture(sprite.get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width(), 2);
  EXPECT_EQ(copy->height(), 1);
  EXPECT_EQ(copy->GetPixels(), (std::vector<Color>{Tag(1, 2), Tag(2, 2)}));
  EXPECT_EQ(source->GetPixel(1, 2), Tag(1, 2));  // the source is untouched

  auto bare = Sprite::Create("Bare", Engine::Rect(0.0f, 0.0f, 2.0f, 2.0f));
  EXPECT_FALSE(Extensions::CreateReadableTexture(bare.get()));
  EXPECT_FALSE(Extensions::CreateReadableTexture(nullptr));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(TextureExtensionsTest, ResizeCropsCentrallyThenSamplesPoints) {
  struct Case {
    int sourceW, sourceH, newW, newH;
    std::vector<Color> expected;
  };
  const std::vector<Case> cases = {
      // Wider source: 6x2 to square keeps columns 2 and 3.
      {6, 2, 2, 2, {Tag(2, 0), Tag(3, 0), Tag(2, 1), Tag(3, 1)}},
      // Taller source: 2x5 to square keeps rows 1 and 2 (offset rounded down).
      {2, 5, 2, 2, {Tag(0, 1), Tag(1, 1), Tag(0, 2), Tag(1, 2)}},
      // Same aspect, enlarged: every source pixel becomes a 2x2 block.
      {2, 1, 4, 2, {Tag(0, 0), Tag(0, 0), Tag(1, 0), Tag(1, 0), Tag(0, 0), Tag(0, 0), Tag(1, 0), Tag(1, 0)}},
      // Same aspect, shrunk: the pixel under each target centre.
      {4, 2, 2, 1, {Tag(1, 1), Tag(3, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sourceW) + "x" + std::to_string(c.sourceH) + " to " + std::to_string(c.newW) + "x" +
                 std::to_string(c.newH));
    auto source = Tagged(c.sourceW, c.sourceH);
    auto resized = Extensions::MyResize(source.get(), c.newW, c.newH);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width(), c.newW);
    EXPECT_EQ(resized->height(), c.newH);
    EXPECT_EQ(resized->filterMode, FilterMode::Point);
    EXPECT_EQ(resized->GetPixels(), c.expected);
  }
  auto source = Tagged(2, 2);
  EXPECT_FALSE(Extensions::MyResize(source.get(), 0, 2));
  EXPECT_FALSE(Extensions::MyResize(nullptr, 2, 2));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

}  // namespace
