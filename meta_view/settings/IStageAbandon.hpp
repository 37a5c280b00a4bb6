#pragma once

namespace Vantorel {

// Ends the running stage as abandoned (its analytics and its rewards as for a lost run). The
// stage service answers it and is registered under this type in GameServices.
class IStageAbandon {
 public:
  virtual ~IStageAbandon() = default;
  virtual void AbandonStage() = 0;
};

}  // namespace Vantorel
