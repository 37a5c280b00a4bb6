#include "qa_tools/clickup/records/Spaces.hpp"

#include <algorithm>
#include <cctype>

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

void Spaces::PrepareData() {
  index_.clear();
  for (Space& space : spaces) {
    for (Folder& folder : space.Folders) {
      folder.ParentSpace = &space;
      for (Board& board : folder.lists) {
        board.ParentSpace = &space;
        board.ParentFolder = &folder;
        index_[space.name + "/" + folder.name + "/" + board.name] = &board;
      }
    }
    for (Board& board : space.RootLists) {
      board.ParentSpace = &space;
      board.ParentFolder = nullptr;
      index_[space.name + "/" + board.name] = &board;
    }
  }
}

const Board* Spaces::GetBoardByPathId(const std::string& pathId) const {
  auto found = index_.find(pathId);
  return found == index_.end() ? nullptr : found->second;
}

std::vector<std::string> Spaces::GetAllBoardPathIds() const {
  std::vector<std::string> paths;
  for (const auto& [path, board] : index_) paths.push_back(path);
  auto folded = [](const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
  };
  std::stable_sort(paths.begin(), paths.end(), [&](const std::string& a, const std::string& b) {
    std::string foldedA = folded(a), foldedB = folded(b);
    return foldedA != foldedB ? foldedA < foldedB : a < b;
  });
  return paths;
}

Spaces Spaces::FromJson(const nlohmann::json& json) {
  Spaces result;
  result.spaces = LenientJson::List<Space>(json, "spaces", &Space::FromJson);
  return result;
}

}  // namespace QATools::ClickUp
