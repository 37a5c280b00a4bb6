/*
 * Builds the tags and the Markdown body of a new task from the tester's input. Tags lowers the
 * labels, and IsBug relies on that, since it looks for exactly "bug"; its result then selects the
 * template in Markdown.
 */
#include "qa_tools/clickup/TaskDescription.hpp"

#include <algorithm>
#include <cctype>

#include "qa_tools/clickup/EngineIdentity.hpp"

namespace QATools::ClickUp::TaskDescription {
namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes beyond ASCII can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string MarkerTag() { return Lower(EngineIdentity::Name) + "-generated"; }

std::vector<std::string> Tags(const std::vector<std::string>& toggledLabels) {
  // The toggles "Bug" and "UI" give "engine-generated", "bug", "ui"; without toggles the marker
  // stands alone.
  std::vector<std::string> tags{MarkerTag()};
  for (const std::string& label : toggledLabels) tags.push_back(Lower(label));
  return tags;
}

bool IsBug(const std::vector<std::string>& tags) { return std::find(tags.begin(), tags.end(), "bug") != tags.end(); }

std::string Markdown(const std::string& description, bool isBug, bool includeSystemInformation,
                     const std::string& systemInformation) {
  if (!isBug && !includeSystemInformation) return description;
  // The team writes its bug reports in Portuguese; the headings stay as the testers know them.
  std::string markdown = isBug ? "### STR:\n"
                                 "1. PassoA\n"
                                 "2. PassoB\n\n"
                                 "### O Que Ocorreu:\n" +
                                     description +
                                     "\n\n"
                                     "### O Que Deveria ter Ocorrido:\n\n"
                                     "#### Taxa de Reprodução: X/3"
                               : "### Description:\n" + description;
  // The blank lines matter: in Markdown, "---" directly under a line of text would turn that line
  // into a heading instead of drawing a rule.
  if (includeSystemInformation) markdown += "\n\n\n---\n### Game / System Attributes:\n" + systemInformation;
  return markdown;
}

}  // namespace QATools::ClickUp::TaskDescription
