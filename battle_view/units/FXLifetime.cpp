/*
 * Waking schedules the object's destruction with the delay held at that moment, so the field must
 * be read before it.
 */
#include "battle_view/units/FXLifetime.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::FX {

void FXLifetime::Awake() { Engine::Object::Destroy(&gameObject(), seconds); }

void FXLifetime::Deserialize(const Engine::FieldReader& fields) { fields.Read("seconds", seconds); }

}  // namespace Vantorel::View::FX
