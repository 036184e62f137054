#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/VideoPlayer.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Color;
using Engine::Rendering::Texture;
namespace Images = Engine::Rendering::ImageConversion;

// A baseline JPEG of one colour, made with the platform's encoder.
std::string Jpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[static_cast<size_t>(x) * 3] = r;
    row[static_cast<size_t>(x) * 3 + 1] = g;
    row[static_cast<size_t>(x) * 3 + 2] = b;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

TEST(ImageConversion, APngRoundTripKeepsSizeAndPixelsBottomRowFirst) {
  auto source = Texture::Create("source", 3, 2);
  source->SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
  source->SetPixel(2, 1, Color(0.0f, 0.0f, 1.0f, 0.5f));
  const std::string png = Images::EncodeToPNG(*source);
  ASSERT_FALSE(png.empty());
  auto decoded = Texture::Create("decoded", 512, 512);
  ASSERT_TRUE(Images::LoadImage(*decoded, png));
  EXPECT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->height(), 2);
  EXPECT_EQ(decoded->GetPixel(0, 0), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(decoded->GetPixel(2, 1).a, 0.5f, 0.01f);
  EXPECT_EQ(decoded->GetPixel(1, 1), Color(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(ImageConversion, AJpegDecodesToItsSize) {
  auto decoded = Texture::Create("decoded", 512, 512);
  ASSERT_TRUE(Images::LoadImage(*decoded, Jpeg(8, 4, 255, 0, 0)));
  EXPECT_EQ(decoded->width(), 8);
  EXPECT_EQ(decoded->height(), 4);
  EXPECT_NEAR(decoded->GetPixel(3, 2).r, 1.0f, 0.02f);
  EXPECT_EQ(decoded->GetPixel(3, 2).a, 1.0f);
}

TEST(ImageConversion, OtherBytesFailAndLeaveTheTextureAsItWas) {
  const std::string png = Images::EncodeToPNG(*Texture::Create("one", 1, 1));
  const std::string jpeg = Jpeg(2, 2, 0, 255, 0);
  for (const std::string& bytes : {std::string(), std::string("GIF89a...."), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, 12), std::string("\xFF\xD8\xFF garbage", 12)}) {
    auto texture = Texture::Create("kept", 512, 512);
    EXPECT_FALSE(Images::LoadImage(*texture, bytes));
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
  }
}

class VideoPlayerTest : public TestSupport::WorldTest {};

TEST_F(VideoPlayerTest, APlayerPreparesItsSourceAndKeepsItsState) {
  auto player = Engine::GameObject::Create("video")->AddComponent<Engine::Rendering::VideoPlayer>();
  int prepared = 0, errors = 0;
  player->prepareCompleted.Add([&](Engine::Rendering::VideoPlayer*) { ++prepared; });
  player->errorReceived.Add([&](Engine::Rendering::VideoPlayer*, const std::string&) { ++errors; });
  player->targetTexture = Texture::Create("target", 64, 64);
  player->Play();
  Step();
  EXPECT_EQ(errors, 1) << "no source";
  EXPECT_FALSE(player->isPlaying());
  player->url = "https://cdn.invalid/promo.mp4";
  player->Play();
  EXPECT_FALSE(player->isPrepared());
  Step();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->isPlaying());
  player->Pause();
  EXPECT_TRUE(player->isPaused());
  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(player->targetTexture->width(), 64);
}

}  // namespace
