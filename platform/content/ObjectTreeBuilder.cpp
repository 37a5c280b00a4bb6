/*
 * Turns JSON object descriptions into dormant game objects in two passes. CreateTree first makes
 * the objects and components, records their local ids in locals_ and queues each component's
 * fields in pending_. Build then deserializes the queued fields, with this builder answering id
 * and asset lookups through FindLocal and LoadReferencedAsset. roots_ tracks the top objects, so
 * that Discard can destroy a half-built result when anything throws. Validate is a separate static
 * pass over the JSON alone; Build does not call it, so CreateTree checks shapes again as it goes.
 */
#include "platform/content/ObjectTreeBuilder.hpp"

#include <set>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/log/Log.hpp"

namespace Engine {
namespace {

// Used only to warn about unknown keys, so a key newly read by CreateTree belongs here too.
const char* const kObjectKeys[] = {"name", "id", "active", "layer", "tag", "position", "rotation", "scale",
                                   "components", "children"};

// Gathered over a whole list of descriptions. Ids and references are compared only at the end,
// because a reference may come before the id it names.
struct Validation {
  std::set<std::int64_t> ids;
  std::vector<std::pair<std::int64_t, std::string>> references;  // id and where it is used
};

// Besides labelling messages, this supplies the name CreateTree gives the object, so a missing
// name yields an object called "GameObject".
std::string ObjectLabel(const nlohmann::json& description) {
  auto name = description.find("name");
  return name != description.end() && name->is_string() ? name->get<std::string>() : "GameObject";
}

void Fail(const std::string& where, const std::string& message) { throw ContentException(where + ": " + message); }

// Objects and components share one id set, so an object with id 1 and a component with id 1 clash.
// A value written as 3.0 parses as a float and is refused.
void RecordId(const nlohmann::json& description, const std::string& where, Validation& state) {
  auto id = description.find("id");
  if (id == description.end()) return;
  if (!id->is_number_integer()) Fail(where, "\"id\" must be a whole number");
  if (!state.ids.insert(id->get<std::int64_t>()).second) Fail(where, "the local id " + id->dump() + " is used twice");
}

// Local references inside component fields: {"$id": n} values and the targets of bindings.
void CollectReferences(const nlohmann::json& value, const std::string& where, Validation& state) {
  if (value.is_object()) {
    auto id = value.find("$id");
    if (id != value.end() && id->is_number_integer()) state.references.emplace_back(id->get<std::int64_t>(), where);
    auto target = value.find("target");
    // An integer "target" counts as a reference only beside an "operation" key. {"target": 5,
    // "operation": 1} records id 5, while {"target": 5} alone is treated as ordinary data.
    if (target != value.end() && target->is_number_integer() && value.contains("operation")) {
      state.references.emplace_back(target->get<std::int64_t>(), where);
    }
    // The walk goes on into the members even after a match, and extends the location text at each
    // step, as in "field 'a', item 2: field 'b'".
    for (auto it = value.begin(); it != value.end(); ++it) CollectReferences(*it, where + ": field '" + it.key() + "'", state);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) CollectReferences(value[i], where + ", item " + std::to_string(i), state);
  }
}

void ValidateObject(const nlohmann::json& description, const std::string& parentWhere, Validation& state) {
  if (!description.is_object()) Fail(parentWhere, "expected an object description, got " + Detail::DescribeJson(description));
  if (auto name = description.find("name"); name != description.end() && !name->is_string()) {
    Fail(parentWhere, "an object's \"name\" must be a string");
  }
  std::string where = parentWhere + ": object '" + ObjectLabel(description) + "'";
  for (auto it = description.begin(); it != description.end(); ++it) {
    const std::string& key = it.key();
    // Keys starting with '$', such as "$template", are passed over without a warning.
    if (key.empty() || key[0] == '$') continue;
    bool known = false;
    for (const char* objectKey : kObjectKeys) known = known || key == objectKey;
    if (!known) Log::Warning((where + ": unknown key '").append(key).append("' is ignored"));
  }
  RecordId(description, where, state);
  if (auto active = description.find("active"); active != description.end() && !active->is_boolean()) {
    Fail(where, "\"active\" must be true or false");
  }
  if (auto layer = description.find("layer"); layer != description.end()) {
    if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 || layer->get<std::int64_t>() > 31) {
      Fail(where, "\"layer\" must be a whole number from 0 to 31");
    }
  }
  if (auto tag = description.find("tag"); tag != description.end() && !tag->is_string()) Fail(where, "\"tag\" must be a string");

  if (auto components = description.find("components"); components != description.end()) {
    if (!components->is_array()) Fail(where, "\"components\" must be a list");
    TypeRegistry& registry = TypeRegistry::Instance();
    for (const auto& component : *components) {
      if (!component.is_object()) Fail(where, "expected a component object, got " + Detail::DescribeJson(component));
      auto type = component.find("$type");
      if (type == component.end() || !type->is_string()) Fail(where, "a component needs \"$type\": its type name");
      std::string typeName = type->get<std::string>();
      std::string componentWhere = (where + ": component '").append(typeName).append("'");
      const TypeInfo* info = registry.Find(typeName);
      // Transform is refused because a new object already has one, which CreateTree fills from
      // "position", "rotation" and "scale".
      if (!info || !info->IsComponent() || info->Type() == std::type_index(typeid(Transform))) {
        Fail(componentWhere, "'" + typeName + "' is not a registered component type");
      }
      RecordId(component, componentWhere, state);
      if (auto enabled = component.find("enabled"); enabled != component.end() && !enabled->is_boolean()) {
        Fail(componentWhere, "\"enabled\" must be true or false");
      }
      for (auto it = component.begin(); it != component.end(); ++it) {
        // These three keys are read by the builder itself; the rest are component fields that may
        // hold references at any depth.
        if (it.key() == "$type" || it.key() == "id" || it.key() == "enabled") continue;
        CollectReferences(*it, componentWhere + ": field '" + it.key() + "'", state);
      }
    }
  }
  if (auto children = description.find("children"); children != description.end()) {
    if (!children->is_array()) Fail(where, "\"children\" must be a list");
    // Passing this object's own location down makes messages name the full path from the root, and
    // sharing the state keeps ids unique across the whole tree.
    for (const auto& child : *children) ValidateObject(child, where, state);
  }
}

}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(ContentDatabase* database, std::string where)
    : database_(database), where_(std::move(where)) {}

void ObjectTreeBuilder::Validate(const nlohmann::json& objects, const std::string& where) {
  if (!objects.is_array()) Fail(where, "expected a list of object descriptions");
  Validation state;
  for (const auto& description : objects) ValidateObject(description, where, state);
  // Runs once the whole list has been walked, so the first root may refer to id 2 even if only the
  // second root declares it.
  for (const auto& [id, usedAt] : state.references) {
    if (!state.ids.contains(id)) Fail(usedAt, "no object or component in this file has the local id " + std::to_string(id));
  }
}

// Ids resolve only within the current build. The map is filled before fields are read, so null
// means that no object or component registered the id. The pointers are non-owning, and the map
// stays filled after a successful Build until the next one clears it.
Object* ObjectTreeBuilder::FindLocal(std::int64_t id) const {
  auto it = locals_.find(id);
  return it == locals_.end() ? nullptr : it->second;
}

std::shared_ptr<Asset> ObjectTreeBuilder::LoadReferencedAsset(const std::string& address) {
  if (!database_) {
    throw ContentException("Unable to load asset with address '" + address + "': the content database is gone");
  }
  return database_->LoadByAddress(address);
}

// The pending entries point into `objects`, so that JSON must stay alive and unchanged until this
// returns. State left from an earlier call is cleared first, which lets one builder be used
// repeatedly, though not for two builds at once.
std::vector<GameObject*> ObjectTreeBuilder::Build(SceneManager& manager, const nlohmann::json& objects,
                                                  const Scene& scene, GameObject* parent) {
  locals_.clear();
  pending_.clear();
  roots_.clear();
  try {
    if (!objects.is_array()) Fail(where_, "expected a list of object descriptions");
    for (const auto& description : objects) {
      // On a description that is not an object, find returns end(), so the entry goes to
      // CreateTree, which reports the wrong shape.
      if (auto instanceOf = description.find("$template"); instanceOf != description.end()) {
        BuildTemplateInstance(manager, description, *instanceOf, scene, parent);
      } else {
        CreateTree(manager, description, nullptr, scene, parent, where_);
      }
    }
    // Every object and component exists now, so references may point anywhere in the file.
    for (auto& pending : pending_) {
      try {
        FieldReader fields(*pending.description, this, pending.where);
        pending.component->Deserialize(fields);
        // "id" and "enabled" were already used by CreateTree, so they are named here to keep them
        // from being reported as unread.
        fields.ReportUnreadFields({"id", "enabled"});
      } catch (const ContentException&) {
        throw;
      } catch (const std::exception& error) {
        Fail(pending.where, error.what());
      }
    }
  } catch (...) {
    Discard(manager);
    throw;
  }
  // A moved-from vector has an unspecified content, so it is cleared explicitly. The pending
  // entries go too, as their pointers are good only while the caller's JSON lives.
  std::vector<GameObject*> built = std::move(roots_);
  roots_.clear();
  pending_.clear();
  return built;
}

// Takes only "$template" and "name" from the description; everything else about the instance comes
// from the template.
void ObjectTreeBuilder::BuildTemplateInstance(SceneManager& manager, const nlohmann::json& description,
                                              const nlohmann::json& address, const Scene& scene, GameObject* parent) {
  const std::string here = where_ + ": object '" + ObjectLabel(description) + "'";
  if (!address.is_string()) Fail(here, "\"$template\" must be a template's address");
  // The cast gives null for an asset of another type, so a wrong address that still loads is
  // reported below.
  auto objectTemplate = std::dynamic_pointer_cast<ObjectTemplate>(LoadReferencedAsset(address.get<std::string>()));
  if (!objectTemplate) Fail(here, "'" + address.get<std::string>() + "' is not an object template");
  // The template's local ids are its own: it is built by a builder of its own, dormant, and
  // awakened with the rest of this file's roots.
  ObjectTreeBuilder instance(database_, objectTemplate->path());
  for (GameObject* root : instance.Build(manager, nlohmann::json::array({objectTemplate->Root()}), scene, parent)) {
    if (auto name = description.find("name"); name != description.end() && name->is_string()) {
      root->SetName(name->get<std::string>());
    }
    // From here on this builder's Discard covers the root. If the inner Build throws instead, it
    // has already discarded its own objects and none were added here, so nothing is destroyed
    // twice.
    roots_.push_back(root);
  }
}

void ObjectTreeBuilder::Discard(SceneManager& manager) {
  // Nothing built has been awakened, so no callback runs.
  for (auto* root : roots_) manager.DestroyImmediate(root);
  roots_.clear();
  pending_.clear();
  locals_.clear();
}

// Either parentObject or attachTo may be set, not both. parentObject is an object of this build
// and makes the new one its child; attachTo is an existing object outside the build, under which a
// root is hung. Keys that are absent leave the new object's own defaults in place.
void ObjectTreeBuilder::CreateTree(SceneManager& manager, const nlohmann::json& description, GameObject* parentObject,
                                   const Scene& scene, GameObject* attachTo, const std::string& where) {
  if (!description.is_object()) Fail(where, "expected an object description, got " + Detail::DescribeJson(description));
  std::string name = ObjectLabel(description);
  if (description.contains("$template")) Fail(where + ": object '" + name + "'", "only a root object can be a template instance");
  GameObject* object = nullptr;
  if (!parentObject) {
    object = manager.CreateDormantGameObject(name, scene);
    // Recorded before the steps that can throw, so that Discard finds the root even if its first
    // field is bad.
    roots_.push_back(object);
    if (attachTo) object->SetParent(attachTo, false);
  } else {
    object = manager.CreateGameObject(name, parentObject);
  }
  std::string here = where + ": object '" + name + "'";
  FieldScope scope{this, here};
  if (auto id = description.find("id"); id != description.end()) {
    if (!id->is_number_integer()) scope.Fail("\"id\" must be a whole number");
    // Assignment through operator[] lets a later duplicate replace an earlier one; Validate is
    // what rejects duplicates beforehand.
    locals_[id->get<std::int64_t>()] = object;
  }
  if (auto active = description.find("active"); active != description.end()) {
    bool value = true;
    ReadField(*active, value, scope.Child(": active"));
    object->SetActive(value);
  }
  if (auto layer = description.find("layer"); layer != description.end()) {
    int value = 0;
    ReadField(*layer, value, scope.Child(": layer"));
    if (value < 0 || value >= GameObject::kLayerCount) scope.Fail("\"layer\" must be a whole number from 0 to 31");
    object->SetLayer(value);
  }
  if (auto tag = description.find("tag"); tag != description.end()) {
    std::string value;
    ReadField(*tag, value, scope.Child(": tag"));
    object->SetTag(value);
  }
  Transform& transform = object->transform();
  if (auto position = description.find("position"); position != description.end()) {
    Vector3 value;
    ReadField(*position, value, scope.Child(": position"));
    transform.SetLocalPosition(value);
  }
  if (auto rotation = description.find("rotation"); rotation != description.end()) {
    Quaternion value;
    ReadField(*rotation, value, scope.Child(": rotation"));
    transform.SetLocalRotation(value);
  }
  if (auto scale = description.find("scale"); scale != description.end()) {
    Vector3 value;
    ReadField(*scale, value, scope.Child(": scale"));
    transform.SetLocalScale(value);
  }

  if (auto components = description.find("components"); components != description.end()) {
    if (!components->is_array()) scope.Fail("\"components\" must be a list");
    for (const auto& entry : *components) {
      if (!entry.is_object()) scope.Fail("expected a component object, got " + Detail::DescribeJson(entry));
      auto type = entry.find("$type");
      if (type == entry.end() || !type->is_string()) scope.Fail("a component needs \"$type\": its type name");
      std::string typeName = type->get<std::string>();
      std::string componentWhere = (here + ": component '").append(typeName).append("'");
      Component* component = nullptr;
      try {
        // An std::invalid_argument from AddComponent is reported as a ContentException with the
        // component's location.
        component = object->AddComponent(typeName);
      } catch (const std::invalid_argument& error) {
        Fail(componentWhere, error.what());
      }
      if (!component) Fail(componentWhere, "the component could not be added");
      if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        bool value = true;
        ReadField(*enabled, value, FieldScope{this, componentWhere + ": enabled"});
        // The value is read for every component, so a wrong type still fails, but only a Behaviour
        // has an enabled state to set.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(value);
      }
      if (auto id = entry.find("id"); id != entry.end()) {
        if (!id->is_number_integer()) Fail(componentWhere, "\"id\" must be a whole number");
        locals_[id->get<std::int64_t>()] = component;
      }
      // Fields wait until the whole list has been created: a component on a root may hold {"$id":
      // 2} for a child that is made only later. Deserialize then runs in this order, an object's
      // components before those of its children.
      pending_.push_back(PendingFields{component, &entry, componentWhere});
    }
  }
  if (auto children = description.find("children"); children != description.end()) {
    if (!children->is_array()) scope.Fail("\"children\" must be a list");
    // Children get this object as parentObject and no attachTo, so only top objects enter roots_.
    for (const auto& child : *children) CreateTree(manager, child, object, scene, nullptr, here);
  }
}

}  // namespace Engine
