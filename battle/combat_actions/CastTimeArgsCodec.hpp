/*
 * Teaches the content reader to fill a CastTimeArgs by specialising FieldCodec for it; a source
 * that reads such a field must include this header first.
 */
#pragma once

// Reads the cast timing of an action from content:
//   {"attacksPerSecond": 1, "basePreparationDuration": 0.2, "baseActionDuration": 0.3,
//    "baseRecoveryDuration": 0.2, "forceRecoveryPreservation": false}

#include <nlohmann/json.hpp>

#include "app_core/data_structures/CastTimeArgs.hpp"
#include "platform/content/FieldReader.hpp"

namespace Engine {

template <>
struct FieldCodec<Vantorel::DataStructures::CastTimeArgs> {
  static void Read(const nlohmann::json& value, Vantorel::DataStructures::CastTimeArgs& out, const FieldScope& scope) {
    // The check comes first because the nested reader looks up named fields, which only a JSON
    // object has.
    if (!value.is_object()) scope.Fail("expected an object, got " + Detail::DescribeJson(value));
    FieldReader fields(value, scope.context, scope.where);
    fields.Read("attacksPerSecond", out.attacksPerSecond);
    fields.Read("basePreparationDuration", out.basePreparationDuration);
    fields.Read("baseActionDuration", out.baseActionDuration);
    fields.Read("baseRecoveryDuration", out.baseRecoveryDuration);
    fields.Read("forceRecoveryPreservation", out.forceRecoveryPreservation);
    // The reader for the nested object lives only in this function, so its leftover keys are
    // reported here, after the last read.
    fields.ReportUnreadFields();
  }
};

}  // namespace Engine
