#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reflected.hpp"

namespace Engine {

class ContentDatabase;
class FieldReader;

namespace Detail {
// Lets assets find the database that loaded them without keeping it alive.
struct DatabaseLink {
  ContentDatabase* database = nullptr;
};
}  // namespace Detail

// Base of designer-authored data types loaded from content files ("$type" names the
// registered type). One instance exists per file and database; everyone who loads it shares it.
class Asset : public Reflected {
 public:
  Asset() = default;
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  // The "name" field, or the file name without extension.
  const std::string& name() const { return name_; }
  // Empty when the asset has none.
  const std::string& address() const { return address_; }
  const std::vector<std::string>& labels() const { return labels_; }
  // The file, relative to the content root, with '/' separators: a stable id of the asset.
  const std::string& path() const { return path_; }

  // Reads the asset's own fields (everything but "$type", "name", "address" and "labels").
  virtual void Deserialize(const FieldReader& fields);

 protected:
  // The database that loaded it, or null once that is gone.
  ContentDatabase* database() const;

 private:
  friend class ContentDatabase;
  std::string name_;
  std::string address_;
  std::vector<std::string> labels_;
  std::string path_;
  std::weak_ptr<Detail::DatabaseLink> database_;
};

}  // namespace Engine
