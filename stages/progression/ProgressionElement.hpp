#pragma once

#include <memory>
#include <string>

#include "stages/progression/ProgressionState.hpp"

namespace ProgressionSystem {

// One step toward completion in a chain or tree of steps. An element counts as unlocked once
// the element before it (if any) is complete; the kinds below say what "complete" means.
class ProgressionElement {
 public:
  ProgressionElement(std::string id, std::shared_ptr<ProgressionElement> previousElement);
  virtual ~ProgressionElement() = default;
  ProgressionElement(const ProgressionElement&) = delete;
  ProgressionElement& operator=(const ProgressionElement&) = delete;

  // The key under which the element's progress is stored.
  const std::string& Id() const { return id_; }
  const std::shared_ptr<ProgressionElement>& PreviousElement() const { return previousElement_; }

  virtual bool IsComplete() const = 0;
  // True without a previous element, else whether that one is complete.
  virtual bool IsUnlocked() const;
  virtual void IncreaseProgress(int amount) = 0;
  virtual void SetCompletionState(bool isComplete) = 0;
  virtual float GetProgressPercentage() const = 0;
  virtual int GetCurrentProgress() const = 0;
  virtual int GetRequiredProgress() const = 0;

  // Complete wins over locked: a complete element reads Complete even while locked.
  ProgressionState GetState() const;

 private:
  std::string id_;
  // Referenced to read its completion; several elements may share one.
  std::shared_ptr<ProgressionElement> previousElement_;
};

}  // namespace ProgressionSystem
