#pragma once

#include <string>
#include <string_view>

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::Effects::Detail {

// Designer data that cannot work as written is reported once, when it is read, with where it
// stands in the content; the reader then keeps a value the game can run with.
void ReportConfigError(const char* tag, const Engine::FieldReader& fields, const std::string& message);

// Reads a span of seconds. A negative or non-finite value is reported and read as 0, so that no
// later conversion to milliseconds meets a value it cannot represent.
void ReadSeconds(const char* tag, const Engine::FieldReader& fields, std::string_view name, float& seconds);

}  // namespace Vantorel::Core::Effects::Detail
