#pragma once

namespace BrannicGames {

struct SoundConstants {
  static constexpr const char* SoundLibraryBundleName = "sounds/library";
  static constexpr const char* SoundLibraryFileName = "SoundLibrary";
  static constexpr const char* SoundClipBundleName = "sounds/clips/{0}";
  // Where start-up loads the library from: the bundle name and the file name joined by "/".
  static constexpr const char* SoundLibraryAddress = "sounds/library/SoundLibrary";
};

}  // namespace BrannicGames
