#pragma once

#include <string>
#include <vector>

namespace QATools::ClickUp {

// What a new task says about itself, from what the tester filled in.
namespace TaskDescription {

// Every generated task carries it first, so the tracker can tell the game's tasks apart.
std::string MarkerTag();
// The marker, then the label of every toggled tag in lower case, in layout order.
std::vector<std::string> Tags(const std::vector<std::string>& toggledLabels);
bool IsBug(const std::vector<std::string>& tags);

// The Markdown body: the bug template around the description for a bug, a "Description"
// heading otherwise; then the system information when it is asked for. With neither, the
// description unchanged.
std::string Markdown(const std::string& description, bool isBug, bool includeSystemInformation,
                     const std::string& systemInformation);

}  // namespace TaskDescription
}  // namespace QATools::ClickUp
