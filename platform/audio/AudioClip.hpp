#pragma once

#include <memory>
#include <string>

#include "platform/content/Asset.hpp"

namespace Engine {

// A sound to play: a PCM WAV file beside the clip's own file, and its length read from the
// file's header when the clip is loaded.
//
//   {"$type": "AudioClip", "address": "sounds/clips/sfx/sfx_button_click", "file": "sfx_button_click.wav"}
class AudioClip final : public Asset {
 public:
  AudioClip() = default;

  // A clip made in code (tests, tools): no file, just a length.
  static std::shared_ptr<AudioClip> Make(float lengthSeconds);

  // The WAV file under the content root, with '/' separators; empty for a clip made in code.
  const std::string& file() const { return file_; }
  // The same file as a path a back-end can open.
  const std::string& filePath() const { return filePath_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  void Deserialize(const FieldReader& fields) override;

 private:
  std::string file_;
  std::string filePath_;
  float length_ = 0.0f;
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace Engine
