/*
 * Forwards name, tag and transform calls through gameObject_, which is null until a game object
 * attaches the component; SetName therefore renames the object itself, and sibling components then
 * report the new name too.
 */
#include "platform/core/Component.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
void Component::Deserialize(const FieldReader&) {}

}  // namespace Engine
