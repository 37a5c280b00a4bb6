#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "battle/attributes/AttributeValue.hpp"
#include "battle/attributes/CompoundAttributesRelationshipConfig.hpp"
#include "battle/attributes/IAttribute.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/attributes/ICompoundAttribute.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel::Core::Attributes {

// A unit's attribute table: one simple attribute per configured value, then one current
// attribute per configured relationship (current health gets armour). Every change is logged
// under "Attributes" and announced through OnAttributeChanged; damage to current health of a
// unit with a team is reported to the stage service before armour. Missing attributes never
// throw: reads give 0.01 (value) or 0 (base, maximum) with a log line, writes log an error.
class AttributesController final : public IAttributesController {
 public:
  using Teams = Units::Teams::Teams;

  AttributesController(Teams teamOwner, const std::vector<AttributeValue>& attributesList,
                       const CompoundAttributesRelationshipConfig& compoundAttributesConfig,
                       std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<IStageService> stageService);
  ~AttributesController() override;
  AttributesController(const AttributesController&) = delete;
  AttributesController& operator=(const AttributesController&) = delete;

  void ModifyAttribute(AttributeType attributeType, float value) override;
  void AddAttributeModifier(AttributeType attributeType, Effects::EffectApplicationType effectApplicationType,
                            float value, int32_t millisecondsDuration, int32_t priority) override;
  float GetAttributeValue(AttributeType attributeType) const override;
  float GetAttributeBaseValue(AttributeType attributeType) const override;
  float GetCompoundAttributeMaxValue(AttributeType attributeType) const override;
  bool HasCompoundAttribute(AttributeType attributeType) const override {
    const Entry* entry = Find(attributeType);
    return entry && entry->compound;
  }
  void ClearModifiers() override;
  AttributeChangedEvent& OnAttributeChanged() override { return onAttributeChanged_; }

  Teams teamOwner() const { return teamOwner_; }

 private:
  struct Entry {
    AttributeType type;
    std::unique_ptr<IAttribute> attribute;
    ICompoundAttribute* compound;  // the same object when it is a current attribute, else null
  };

  bool Contains(AttributeType type) const { return Find(type) != nullptr; }
  const Entry* Find(AttributeType type) const;
  void OnValueChanged(const AttributeChangeResult& result);

  // Declared before the attributes so that it outlives them: the health attribute leaves it
  // when destroyed.
  AttributeChangedEvent onAttributeChanged_;
  std::shared_ptr<BrannicGames::ILogger> logger_;
  std::shared_ptr<IStageService> stageService_;
  Teams teamOwner_;
  // In the order added, which is the order ClearModifiers reports in.
  std::vector<Entry> attributes_;
};

}  // namespace Vantorel::Core::Attributes
