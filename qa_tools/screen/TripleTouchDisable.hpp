#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "qa_tools/screen/CornerTapSeries.hpp"

namespace QATools {

// Shows and hides its objects when the screen is tapped three times in its corners (set per
// screen: "cornerTolerance", "timeWindow", "objectsToToggle").
class TripleTouchDisable : public Engine::Behaviour {
 public:
  CornerTapSeries series;
  std::vector<Engine::Ref<Engine::GameObject>> objectsToToggle;

  void Deserialize(const Engine::FieldReader& fields) override;
  // Whether a corner press happened this frame (a touch beginning in a corner, else the
  // primary mouse button going down in one).
  bool IsTouchInCorner() const;

 protected:
  void Update() override;
};

}  // namespace QATools
