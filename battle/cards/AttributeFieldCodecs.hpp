/*
 * Teaches the content reader to turn JSON objects into attribute records. Each codec checks that
 * it was given an object, reads the named fields into the caller's record and finally reports the
 * fields nobody asked for. The names are the content format, so renaming one here breaks existing
 * content.
 */
#pragma once

// How the attribute records a card carries are written in content:
//   attributes:        [{"Type": 100, "Value": 500}, ...]
//   compound config:   {"CompoundAttributes": [{"Attribute": 110, "CompoundAttribute": 100}, ...]}

#include <nlohmann/json.hpp>

#include "battle/attributes/AttributeValue.hpp"
#include "battle/attributes/CompoundAttributeRelationship.hpp"
#include "battle/attributes/CompoundAttributesRelationshipConfig.hpp"
#include "platform/content/FieldReader.hpp"

namespace Engine {

template <>
struct FieldCodec<Vantorel::Core::Attributes::AttributeValue> {
  static void Read(const nlohmann::json& value, Vantorel::Core::Attributes::AttributeValue& out, const FieldScope& scope) {
    // Checked before the FieldReader is built, so that a number or list in this place is described
    // in the message instead of failing later on a field name.
    if (!value.is_object()) scope.Fail("expected an object, got " + Detail::DescribeJson(value));
    FieldReader fields(value, scope.context, scope.where);
    fields.Read("Type", out.Type);
    fields.Read("Value", out.Value);
    // Has to follow the reads: a field counts as read only once it has been asked for, so a
    // misspelt name shows up here.
    fields.ReportUnreadFields();
  }
};

template <>
struct FieldCodec<Vantorel::Core::Attributes::CompoundAttributeRelationship> {
  static void Read(const nlohmann::json& value, Vantorel::Core::Attributes::CompoundAttributeRelationship& out,
                   const FieldScope& scope) {
    if (!value.is_object()) scope.Fail("expected an object, got " + Detail::DescribeJson(value));
    FieldReader fields(value, scope.context, scope.where);
    fields.Read("Attribute", out.Attribute);
    fields.Read("CompoundAttribute", out.CompoundAttribute);
    fields.ReportUnreadFields();
  }
};

template <>
struct FieldCodec<Vantorel::Core::Attributes::CompoundAttributesRelationshipConfig> {
  static void Read(const nlohmann::json& value, Vantorel::Core::Attributes::CompoundAttributesRelationshipConfig& out,
                   const FieldScope& scope) {
    if (!value.is_object()) scope.Fail("expected an object, got " + Detail::DescribeJson(value));
    FieldReader fields(value, scope.context, scope.where);
    // The list's entries have the two-field shape that the CompoundAttributeRelationship codec
    // above reads.
    fields.Read("CompoundAttributes", out.CompoundAttributes);
    fields.ReportUnreadFields();
  }
};

}  // namespace Engine
