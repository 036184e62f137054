/*
 * Converts between encoded pictures and a Texture's float colours, with 8-bit RGBA rows as the
 * common middle form. LoadImage picks a decoder by the leading bytes; both decoders fill a byte
 * buffer and hand it to Fill, the one place that changes the texture, so a failed decode never
 * reaches it. EncodeToPNG goes the other way. Picture rows run from the top and texture rows from
 * the bottom, so each direction flips them.
 */
#include "engine/render/ImageConversion.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace Engine::Rendering::ImageConversion {

namespace {

float Unit(uint8_t v) { return static_cast<float>(v) / 255.0f; }
uint8_t Byte(float v) {
  // Written as a negated test so that NaN also gives 0. In between, adding 0.5 rounds to nearest:
  // 0.5 becomes 127.5 + 0.5 = 128.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Rows arrive top first; textures keep the bottom row first.
bool Fill(Texture& texture, int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<Color> colors(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With height 3, texture row 0 reads picture row 2, and row 2 reads picture row 0.
    const uint8_t* row = rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + static_cast<size_t>(x) * 4;
      colors[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          Color(Unit(p[0]), Unit(p[1]), Unit(p[2]), Unit(p[3]));
    }
  }
  // The size must be set first: SetPixels accepts only as many colours as the texture's current
  // size needs.
  texture.Reinitialize(width, height);
  return texture.SetPixels(colors);
}

// Pictures larger than this are refused: a downloaded file must not take the memory.
constexpr uint32_t kMaxSide = 8192;

bool DecodePng(Texture& texture, std::string_view bytes) {
  png_image image{};
  // libpng refuses the structure unless the version is set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // The header alone gives the size, so this check runs before the pixel buffer is allocated.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  // Reading the header sets format to the file's own; RGBA must replace it before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return Fill(texture, static_cast<int>(image.width), static_cast<int>(image.height), pixels);
}

// The manager must stay the first member: JpegFail gets a pointer to it and casts that back to the
// whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return; its default ends the process. This jumps to
// the setjmp in DecodeJpegInto instead.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr, int) {}
void JpegNoOutput(j_common_ptr) {}

// The decoding steps, any of which may jump back on an error: no object with a destructor lives
// in this frame, and the pixels go to the caller's buffer.
bool DecodeJpegSteps(jpeg_decompress_struct& info, std::string_view bytes, std::vector<uint8_t>& rgba, int& width,
                     int& height) {
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  // Reading the header picks a default output colour space, so RGB is set after it and before
  // decompression starts.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide || info.output_height > kMaxSide ||
      info.output_components != 3)
    return false;
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Sized for the widest row the check above lets through, at three bytes a pixel.
  unsigned char line[kMaxSide * 3];
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const size_t y = info.output_scanline;
    JSAMPROW row = line;
    jpeg_read_scanlines(&info, &row, 1);
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      // With width 4, pixel (2, 1) starts at byte (1 × 4 + 2) × 4 = 24.
      uint8_t* p = rgba.data() + (y * static_cast<size_t>(width) + x) * 4;
      p[0] = line[x * 3];
      p[1] = line[x * 3 + 1];
      p[2] = line[x * 3 + 2];
      p[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool DecodeJpegInto(jpeg_decompress_struct& info, JpegError& error, std::string_view bytes, std::vector<uint8_t>& rgba,
                    int& width, int& height) {
  // The frame that called setjmp must still be active when JpegFail jumps, so the decoding runs as
  // a call from here. The buffer and sizes live in the caller and survive the jump.
  if (setjmp(error.jump)) return false;
  return DecodeJpegSteps(info, bytes, rgba, width, height);
}

bool DecodeJpeg(Texture& texture, std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  // The error manager goes in before jpeg_create_decompress, which can already report errors.
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegFail;
  error.manager.emit_message = JpegQuiet;
  error.manager.output_message = JpegNoOutput;
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  const bool ok = DecodeJpegInto(info, error, bytes, rgba, width, height);
  // Runs on success, early return and jump alike, and releases what libjpeg allocated.
  jpeg_destroy_decompress(&info);
  return ok && Fill(texture, width, height, rgba);
}

}  // namespace

bool LoadImage(Texture& texture, std::string_view bytes) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, reinterpret_cast<const unsigned char*>(bytes.data())))
    return DecodePng(texture, bytes);
  // The casts matter where char is signed: a 0xFF byte would otherwise compare as -1.
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
      static_cast<unsigned char>(bytes[2]) == 0xFF)
    return DecodeJpeg(texture, bytes);
  return false;
}

std::string EncodeToPNG(const Texture& texture) {
  const int width = texture.width(), height = texture.height();
  if (width <= 0 || height <= 0) return {};
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // A copy of full size even if the texture was never written, so the indexing below holds.
  const std::vector<Color> colors = texture.GetPixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color& c = colors[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      uint8_t* p = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      p[0] = Byte(c.r);
      p[1] = Byte(c.g);
      p[2] = Byte(c.b);
      p[3] = Byte(c.a);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the size; the second call writes the bytes, and size
  // then holds the count written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace Engine::Rendering::ImageConversion
