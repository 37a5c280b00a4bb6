#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "qa_tools/clickup/records/Space.hpp"

namespace QATools::ClickUp {

// A team's spaces with their folders and lists, and the index of every board by its path
// ("Space/Folder/List", or "Space/List" for a list outside any folder). The boards and folders
// point back into this tree, so it moves but is never copied.
struct Spaces {
  std::vector<Space> spaces;

  Spaces() = default;
  Spaces(Spaces&&) = default;
  Spaces& operator=(Spaces&&) = default;
  Spaces(const Spaces&) = delete;
  Spaces& operator=(const Spaces&) = delete;

  // Sets the parent links and rebuilds the index from scratch; a later board with the same path
  // replaces the earlier one. Call it once every space has its Folders and RootLists.
  void PrepareData();
  // The board of that path, or null.
  const Board* GetBoardByPathId(const std::string& pathId) const;
  // Every path of the index, sorted ascending without regard to letter case (then by code).
  std::vector<std::string> GetAllBoardPathIds() const;

  static Spaces FromJson(const nlohmann::json& json);

 private:
  std::map<std::string, const Board*> index_;
};

}  // namespace QATools::ClickUp
