#include "engine/render/VideoPlayer.h"

#include <filesystem>

namespace Engine::Rendering {

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

void VideoPlayer::Play() {
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = playWhenPrepared_ = preparing_ = prepared_ = false;
}

void VideoPlayer::Update() {
  if (!preparing_) return;
  preparing_ = false;
  static constexpr std::string_view kFile = "file://";
  std::error_code ignored;
  const bool missing =
      url.empty() || (url.rfind(kFile, 0) == 0 && !std::filesystem::exists(url.substr(kFile.size()), ignored));
  if (missing) {
    playWhenPrepared_ = false;
    errorReceived.Invoke(this, url.empty() ? "No source" : "Cannot read file: " + url);
    return;
  }
  prepared_ = true;
  prepareCompleted.Invoke(this);
  if (playWhenPrepared_) {
    playWhenPrepared_ = false;
    playing_ = true;
  }
}

}  // namespace Engine::Rendering
