#pragma once

namespace Engine::UINavigation {

// A progress indicator (a bar or a counter) that shows how far a load has come, from 0 to 1.
class IProgressor {
 public:
  virtual ~IProgressor() = default;
  virtual void SetProgressAt(float value) = 0;  // at once
  virtual void PlayToProgress(float value) = 0; // animated from where it stands
};

}  // namespace Engine::UINavigation
