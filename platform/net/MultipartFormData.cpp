/*
 * Collects checked parts and renders them as one multipart body. The constructor and AddPart
 * refuse text that could break the header lines, so Render can join the stored strings without
 * escaping. ContentType must come from the same object as the body, since both carry its boundary.
 */
#include "platform/net/MultipartFormData.hpp"

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

void RequireHeaderSafe(std::string_view text, const char* what) {
  if (text.find_first_of("\"\r\n") != std::string_view::npos)
    throw std::invalid_argument(std::string("A multipart ") + what + " must not hold a quote or a line break");
}

bool IsBoundaryCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("'()+_,-./:=?").find(c) != std::string_view::npos;
}

}  // namespace

MultipartFormData::MultipartFormData(std::string boundary) : boundary_(std::move(boundary)) {
  bool valid = !boundary_.empty() && boundary_.size() <= 70;
  for (char c : boundary_) valid = valid && IsBoundaryCharacter(c);
  if (!valid) throw std::invalid_argument("A multipart boundary must be 1 to 70 plain characters");
}

void MultipartFormData::AddPart(Part part) {
  if (part.name.empty()) throw std::invalid_argument("A multipart part needs a name");
  RequireHeaderSafe(part.name, "part name");
  if (part.fileName) RequireHeaderSafe(*part.fileName, "file name");
  RequireHeaderSafe(part.contentType, "content type");
  parts_.push_back(std::move(part));
}

std::string MultipartFormData::ContentType() const { return "multipart/form-data; boundary=" + boundary_; }

std::string MultipartFormData::Render() const {
  std::string body;
  for (const Part& part : parts_) {
    body += "--" + boundary_ + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + part.name + "\"";
    if (part.fileName) body += "; filename=\"" + *part.fileName + "\"";
    body += "\r\n";
    if (!part.contentType.empty()) body += "Content-Type: " + part.contentType + "\r\n";
    // This blank line ends the part's headers and is needed even when no content type was written.
    body += "\r\n";
    // The bytes go in unscanned: the caller must choose a boundary that does not occur in them.
    body += part.bytes;
    body += "\r\n";
  }
  // With no parts and the boundary "x" the body is just "--x--" and a line break.
  body += "--" + boundary_ + "--\r\n";
  return body;
}

}  // namespace Engine
