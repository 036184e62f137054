#pragma once
// A small promotion sample set as the publisher's download server holds it: a fullscreen part
// page, a banner part page, two videos, a playable, a wide and a square picture, served under a
// folder of a loopback server with Last-Modified stamps; and the remote sections that turn the
// house adverts and the placements on against it.
#include <string>
#include <vector>

#include "engine/net/LoopbackServer.h"
#include "engine/render/ImageConversion.h"

namespace TestSupport::PromoSamples {

inline constexpr const char* kFolder = "/promo";
inline constexpr const char* kFullscreenPage = "pages/fullscreen.html";
inline constexpr const char* kBannerPage = "pages/banner.html";
inline constexpr const char* kVideoCity = "videos/tycoon_city.mp4";
inline constexpr const char* kVideoFarm = "videos/tycoon_farm.mp4";
inline constexpr const char* kPlayable = "playables/tycoon_demo.html";
inline constexpr const char* kWidePicture = "pictures/tycoon_wide.png";
inline constexpr const char* kSquarePicture = "pictures/tycoon_square.png";
inline constexpr const char* kLastModified = "Thu, 01 Jan 2026 00:00:00 GMT";
inline constexpr const char* kClickUrl = "https://app.adjust.invalid/tycoon_city?campaign=house";
inline constexpr const char* kPrivacyPolicyUrl = "https://orvanta.invalid/privacy-policy";

// A picture of one colour, as PNG bytes.
inline std::string Picture(int width, int height) {
  auto texture = Engine::Rendering::Texture::Create("sample", width, height);
  std::vector<Engine::Color> colors(static_cast<size_t>(width) * static_cast<size_t>(height), Engine::Color(0.2f, 0.6f, 1.0f, 1.0f));
  texture->SetPixels(colors);
  return Engine::Rendering::ImageConversion::EncodeToPNG(*texture);
}

struct File {
  std::string path;
  std::string body;
  std::string contentType;
};

inline std::vector<File> Files() {
  return {
      {kFullscreenPage, "<html><body><video id=\"v\"></video><button id=\"toggleSoundButton\"></button></body></html>",
       "text/html"},
      {kBannerPage, "<html><body><img id=\"b\"><button id=\"toggleSoundButton\"></button></body></html>", "text/html"},
      {kVideoCity, std::string("\0\0\0\x18" "ftypmp42city", 16), "video/mp4"},
      {kVideoFarm, std::string("\0\0\0\x18" "ftypmp42farm", 16), "video/mp4"},
      {kPlayable, "<html><body><canvas></canvas></body></html>", "text/html"},
      {kWidePicture, Picture(100, 20), "image/png"},
      {kSquarePicture, Picture(20, 20), "image/png"},
  };
}

// Every sample under `folder` (kFolder unless given), stamped kLastModified.
inline void Serve(Engine::Net::LoopbackServer& server, const std::string& folder = kFolder) {
  for (const File& file : Files()) server.RouteFile(folder + "/" + file.path, file.body, kLastModified, file.contentType);
}

inline std::string AdsSection(const std::string& endpoint) {
  return std::string(R"({"enabled":true,"bannerRefreshRate":30,"bannerFetchInterval":30,"fullcreenFetchInterval":30,)") +
         R"("playableEnabled":true,"playableInterval":3,"endpoint":")" + endpoint + R"(","fullscreenPartUrl":")" +
         kFullscreenPage + R"(","bannerPartUrl":")" + kBannerPage + R"(","privacyPolicyUrl":")" + kPrivacyPolicyUrl +
         R"("})";
}

inline std::string AdsItemsSection() {
  return std::string(R"({"items":[{"name":"Tycoon City","androidClickUrl":")") + kClickUrl + R"(","iosClickUrl":"",)" +
         R"("videos":[")" + kVideoCity + R"(",")" + kVideoFarm + R"("],"banners":[")" + kWidePicture +
         R"("],"playables":[")" + kPlayable + R"("]}]})";
}

inline std::string PlacementsSection(const std::string& endpoint) {
  return R"({"enabled":true,"refreshRate":30,"fetchInterval":30,"allowWithNoAds":false,"endpoint":")" + endpoint + R"("})";
}

inline std::string PlacementsItemsSection() {
  return std::string(R"({"items":[{"name":"Tycoon City","androidClickUrl":")") + kClickUrl +
         R"(","iosClickUrl":"","banners":[")" + kWidePicture + R"("],"squares":[")" + kSquarePicture + R"("]}]})";
}

}  // namespace TestSupport::PromoSamples
