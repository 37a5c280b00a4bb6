/*
 * Builds a unit's attribute table and routes reads, changes and modifiers to its entries. Find
 * looks an entry up by type, and its compound pointer then decides whether a call goes to the
 * current-value interface or to the plain attribute. Both kinds get one callback, which leads to
 * OnValueChanged for logging and then for telling the subscribers. Current health is itself a
 * subscriber and reads armour and its maximum back from this table, so a raised maximum can cause
 * a second, nested report.
 */
#include "battle/attributes/AttributesController.hpp"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/attributes/CompoundAttribute.hpp"
#include "battle/attributes/HealthCompoundAttribute.hpp"
#include "battle/attributes/SimpleAttribute.hpp"
#include "battle/stats/Modifier.hpp"

namespace Vantorel::Core::Attributes {
namespace {

using BrannicGames::GameLogTags;
using Mirefield::RolePlay::Attributes::IModifier;
using Mirefield::RolePlay::Attributes::Modifier;

// Damage at or below this is a tester's instant kill and is not counted for the stage.
constexpr float kUncountedDamageThreshold = -9999998.0f;

}  // namespace

// Simple attributes come first because a compound attribute reads its reference from this table
// while it is built; with the reference absent it would start at 0.01. The callback keeps this
// object's address, which holds because the table cannot be copied.
AttributesController::AttributesController(Teams teamOwner, const std::vector<AttributeValue>& attributesList,
                                           const CompoundAttributesRelationshipConfig& compoundAttributesConfig,
                                           std::shared_ptr<BrannicGames::ILogger> logger,
                                           std::shared_ptr<IStageService> stageService)
    : logger_(std::move(logger)), stageService_(std::move(stageService)), teamOwner_(teamOwner) {
  if (!logger_) throw std::invalid_argument("An attribute table needs a logger");
  if (!stageService_) throw std::invalid_argument("An attribute table needs the stage service");
  auto report = [this](const AttributeChangeResult& result) { OnValueChanged(result); };
  for (const auto& configured : attributesList) {
    // The first entry of a type wins: Armor configured as 5 and then as 8 stays 5.
    if (Contains(configured.Type)) continue;
    attributes_.push_back({configured.Type, std::make_unique<SimpleAttribute>(configured.Type, configured.Value, report),
                           nullptr});
  }
  for (const auto& relationship : compoundAttributesConfig.CompoundAttributes) {
    // A type already configured as a simple attribute stays simple, and its relationship is
    // dropped.
    if (Contains(relationship.Attribute)) continue;
    std::unique_ptr<CompoundAttribute> compound;
    if (relationship.Attribute == AttributeType::HealthCurrent) {
      compound = std::make_unique<HealthCompoundAttribute>(relationship.Attribute, relationship.CompoundAttribute,
                                                           *this, report);
    } else {
      compound = std::make_unique<CompoundAttribute>(relationship.Attribute, relationship.CompoundAttribute, *this,
                                                     report);
    }
    // Taken before the move below, which leaves compound null.
    ICompoundAttribute* asCompound = compound.get();
    attributes_.push_back({relationship.Attribute, std::move(compound), asCompound});
  }
}

AttributesController::~AttributesController() = default;

// Searches in the order added. The pointer stays valid once construction is over, since nothing
// later adds or removes entries.
const AttributesController::Entry* AttributesController::Find(AttributeType type) const {
  for (const auto& entry : attributes_) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

// The value has two meanings: a simple attribute takes it as its new base, a current one adds it.
// So 5 makes Armor's base 5, while -5 on ManaCurrent takes 5 away.
void AttributesController::ModifyAttribute(AttributeType attributeType, float value) {
  const Entry* entry = Find(attributeType);
  if (!entry) {
    logger_->LogError(GameLogTags::ATTRIBUTES, "Could not modify Attribute value " + ToString(attributeType));
    return;
  }
  if (!entry->compound) {
    entry->attribute->SetModifiableBaseValue(value);
    return;
  }
  entry->compound->ModifyCurrentValue(value);
  // The stage counts the damage asked for, before armour.
  if (value >= kUncountedDamageThreshold && value <= 0.0f && attributeType == AttributeType::HealthCurrent &&
      teamOwner_ != Teams::Neutral) {
    // Negated so that the stage's total grows: a change of -25 counts as 25, even if less health
    // was left.
    stageService_->IncrementCumulativeDamageReceived(teamOwner_, -value);
  }
}

void AttributesController::AddAttributeModifier(AttributeType attributeType,
                                                Effects::EffectApplicationType effectApplicationType, float value,
                                                int32_t millisecondsDuration, int32_t priority) {
  const Entry* entry = Find(attributeType);
  if (!entry) return;
  std::shared_ptr<IModifier<float>> modifier;
  if (effectApplicationType == Effects::EffectApplicationType::Subtractive) {
    modifier = Modifier::Minus(value);
  } else {
    modifier = Modifier::Plus(value);
  }
  // Zero or less sets no expiry. This has to come before the append, which moves the pointer away.
  if (millisecondsDuration > 0) Modifier::DisableAfter(modifier, std::chrono::milliseconds(millisecondsDuration));
  entry->attribute->AppendModifier(std::move(modifier), priority);
}

// A simple attribute answers with its modifiers applied, a current one with its current value, not
// its maximum. The floor turns an armour of -3 into 0.01.
float AttributesController::GetAttributeValue(AttributeType attributeType) const {
  const Entry* entry = Find(attributeType);
  if (!entry) {
    logger_->LogWarning(GameLogTags::ATTRIBUTES, "Could not find Attribute " + ToString(attributeType));
    return AttributeMinValue;
  }
  float value = entry->compound ? entry->compound->GetCurrentValue() : entry->attribute->GetModifiableValue();
  return value < AttributeMinValue ? AttributeMinValue : value;
}

// Unlike GetAttributeValue this applies no floor and leaves a simple attribute's modifiers out.
float AttributesController::GetAttributeBaseValue(AttributeType attributeType) const {
  const Entry* entry = Find(attributeType);
  if (!entry) {
    logger_->LogError(GameLogTags::ATTRIBUTES, "Could not find Attribute " + ToString(attributeType));
    return 0.0f;
  }
  return entry->compound ? entry->compound->GetCurrentValue() : entry->attribute->GetModifiableBaseValue();
}

// A simple attribute counts as not found here, since it has no maximum.
float AttributesController::GetCompoundAttributeMaxValue(AttributeType attributeType) const {
  const Entry* entry = Find(attributeType);
  if (!entry || !entry->compound) {
    logger_->LogError(GameLogTags::ATTRIBUTES, "Could not find Compound Attribute " + ToString(attributeType));
    return 0.0f;
  }
  return entry->compound->GetMaxValue();
}

void AttributesController::ClearModifiers() {
  for (auto& entry : attributes_) entry.attribute->ClearModifiers();
}

// Logging comes before announcing, so when a raised HealthMax also lifts HealthCurrent, the cause
// is logged before its effect.
void AttributesController::OnValueChanged(const AttributeChangeResult& result) {
  logger_->Log(GameLogTags::ATTRIBUTES, [&] { return "[AttributesController] " + result.ToString(); });
  onAttributeChanged_.Invoke(result);
}

}  // namespace Vantorel::Core::Attributes
