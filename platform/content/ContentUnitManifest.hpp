#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {

class FieldReader;

// The list of everything one authored unit of content is made of (a card, a stage, a screen):
// its files, by the part each plays, and the names it needs outside its own files (text keys,
// the screen it is played on). The game never reads it; it tells an author where a unit's
// pieces are and what a new one needs, and the content tests hold each unit to its list.
// A part names one string or a list of them; files are paths under the content root.
//   {"$type": "ContentUnitManifest", "kind": "Card", "id": "006",
//    "files": {"config": "Cards/006_Bladedancer/Bladedancer.json", "abilities": ["..."]},
//    "keys": {"localization": ["General/ability_006"]}}
class ContentUnitManifest final : public Asset {
 public:
  using Parts = std::map<std::string, std::vector<std::string>>;

  const std::string& Kind() const { return kind_; }
  const std::string& Id() const { return id_; }
  const Parts& Files() const { return files_; }
  const Parts& Keys() const { return keys_; }
  // What the manifest lists for the part of files or keys (nothing for a part it lacks).
  const std::vector<std::string>& FilesOf(const std::string& part) const;
  const std::vector<std::string>& KeysOf(const std::string& part) const;

  void Deserialize(const FieldReader& fields) override;

 private:
  std::string kind_;
  std::string id_;
  Parts files_;
  Parts keys_;
};

}  // namespace Engine
