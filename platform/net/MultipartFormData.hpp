#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A multipart/form-data body (RFC 7578): named parts, each with an optional file name, its own
// content type and its bytes, rendered with a boundary the caller chooses. Part names, file
// names and content types become header text inside the body, so a quote or a line break in
// them is refused (std::invalid_argument) rather than let a caller's text add headers or parts.
class MultipartFormData {
 public:
  struct Part {
    std::string name;
    std::optional<std::string> fileName;
    std::string contentType;
    std::string bytes;
  };

  // The boundary is 1 to 70 characters of letters, digits and "'()+_,-./:=?" (RFC 2046).
  explicit MultipartFormData(std::string boundary);

  void AddPart(Part part);
  const std::vector<Part>& Parts() const { return parts_; }
  const std::string& Boundary() const { return boundary_; }

  // "multipart/form-data; boundary=<boundary>", the request's "Content-Type".
  std::string ContentType() const;
  // The whole body: every part in the order added, then the closing boundary.
  std::string Render() const;

 private:
  std::string boundary_;
  std::vector<Part> parts_;
};

}  // namespace Engine
