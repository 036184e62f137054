#pragma once
// A headless video player: it takes a source address, prepares it (reported a frame later, or
// failed when the source is empty or a local file that is missing), and keeps its playing state
// and the texture it would render into. Nothing is decoded.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"

namespace Engine::Rendering {

class VideoPlayer : public Component {
 public:
  std::string url;
  std::shared_ptr<Texture> targetTexture;
  bool isLooping = false;
  bool playOnAwake = false;

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*, const std::string&> errorReceived;

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Plays once prepared; asked before, it prepares first and plays when ready.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }

  void Update() override;

 private:
  bool preparing_ = false;
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace Engine::Rendering
