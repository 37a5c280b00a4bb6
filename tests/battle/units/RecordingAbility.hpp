/*
 * Stands in for a real ability in battle tests: a cast adds a row to one process-wide list and
 * raises the cast event, and does nothing to the target. Content names the config by its "$type";
 * the config reads an id and hands out a new ability carrying it, and that id marks the ability's
 * rows. The list outlives any single fixture, so it has to be cleared between tests or rows from
 * an earlier one show up.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/combat_actions/IAbility.hpp"
#include "battle/combat_actions/IAbilityConfig.hpp"
#include "battle/entities/Entity.hpp"
#include "platform/content/Asset.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::Testing::Units {

// One cast a recording ability saw.
struct RecordedCast {
  std::string ability;
  Engine::Ref<Core::Entities::Entity> actor;
  Engine::Ref<Core::Entities::Entity> target;
};

// Every cast of every recording ability, in order; tests clear it.
inline std::vector<RecordedCast>& RecordedCasts() {
  // A local static of an inline function is one object for the whole program, so the abilities and
  // the tests share this list whichever source file they are in.
  static std::vector<RecordedCast> casts;
  return casts;
}

class RecordingAbility final : public IAbility {
 public:
  explicit RecordingAbility(std::string id) : id_(std::move(id)) {}

  Engine::Event<>& OnCast() override { return onCast_; }
  Engine::Event<>& OnHit() override { return onHit_; }
  Engine::Event<>& OnApplyEffects() override { return onApplyEffects_; }
  Engine::Event<>& OnCastChainAbility() override { return onChain_; }
  Engine::Task<void> Cast(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override {
    // The row goes in before the event is raised, so a listener on OnCast already finds its own
    // cast at the back of the list.
    RecordedCasts().push_back({id_, actor, target});
    onCast_.Invoke();
    return Engine::Tasks::CompletedTask();
  }
  std::shared_ptr<System::Metadata::Metadata> ViewMetadata() const override { return nullptr; }

 private:
  std::string id_;
  Engine::Event<> onCast_, onHit_, onApplyEffects_, onChain_;
};

// {"$type": "RecordingAbilityConfig", "id": "strike"}
class RecordingAbilityConfig final : public Engine::Asset, public IAbilityConfig {
 public:
  std::shared_ptr<IAbility> GetAbility(std::shared_ptr<System::Metadata::Metadata>) const override {
    return std::make_shared<RecordingAbility>(id);
  }
  void Deserialize(const Engine::FieldReader& fields) override { fields.Read("id", id); }

  std::string id;
};

}  // namespace Vantorel::Testing::Units
