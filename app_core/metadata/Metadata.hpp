#pragma once

#include <string>

#include "platform/content/Asset.hpp"

namespace System::Metadata {

// The base of designer-authored metadata assets: the string id under which the presentation
// looks the asset up. Subclasses read their own fields after calling this one's Deserialize.
class Metadata : public Engine::Asset {
 public:
  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::string id_;
};

}  // namespace System::Metadata
