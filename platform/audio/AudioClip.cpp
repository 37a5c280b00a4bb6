/*
 * Loads a clip by resolving its WAV name against the folder of the clip's own file, then filling
 * length, frequency and channels from the WAV header.
 */
#include "platform/audio/AudioClip.hpp"

#include <filesystem>
#include <stdexcept>

#include "platform/audio/WavHeader.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Make(float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->length_ = lengthSeconds;
  return clip;
}

void AudioClip::Deserialize(const FieldReader& fields) {
  const FieldScope scope = fields.Scope("file");
  std::string file;
  fields.Read("file", file);
  if (file.empty()) scope.Fail("an audio clip needs a WAV file");
  std::filesystem::path relative(file);
  if (relative.is_absolute() || relative.has_root_name()) scope.Fail("the file '" + file + "' must be a relative path");
  // The back-end opens whatever path the clip names, so it must stay inside the content folder.
  std::filesystem::path joined = (std::filesystem::path(path()).parent_path() / relative).lexically_normal();
  // Normalising folds inner ".." parts, so one left in front climbs above the root: from
  // "sfx/a.json", "../b.wav" gives "b.wav" and passes, while "../../b.wav" gives "../b.wav" and
  // fails.
  if (joined.empty() || *joined.begin() == "..") scope.Fail("the file '" + file + "' lies outside the content folder");
  file_ = joined.generic_string();
  ContentDatabase* owner = database();
  // Without a database there is no root to resolve against, so filePath_ stays empty and the
  // header is not read.
  if (!owner) return;
  filePath_ = (owner->Root() / joined).string();
  try {
    const WavHeader header = ReadWavHeader(filePath_);
    length_ = static_cast<float>(header.LengthSeconds());
    frequency_ = header.sampleRate;
    channels_ = header.channels;
  } catch (const std::runtime_error& error) {
    scope.Fail(error.what());
  }
}

}  // namespace Engine
