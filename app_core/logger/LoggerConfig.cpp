/*
 * Reads the logger's switches from content fields. Each tag entry reads its four switches through
 * the shared base and then its own tag, by calling the base version explicitly because the derived
 * Deserialize hides it.
 */
#include "app_core/logger/LoggerConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames {

void ILoggerActiveTag::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("IsLogActive", IsLogActive);
  fields.Read("IsWarningLogActive", IsWarningLogActive);
  fields.Read("IsErrorLogActive", IsErrorLogActive);
  fields.Read("IsExceptionLogActive", IsExceptionLogActive);
}

void PackagesActiveTag::Deserialize(const Engine::FieldReader& fields) {
  ILoggerActiveTag::Deserialize(fields);
  fields.Read("Tag", Tag);
}

void GameActiveTag::Deserialize(const Engine::FieldReader& fields) {
  ILoggerActiveTag::Deserialize(fields);
  fields.Read("Tag", Tag);
}

void LoggerConfig::Deserialize(const Engine::FieldReader& fields) {
  // The constructor prefills the package list, so without clearing, those defaults could survive
  // when the content file has no such list.
  PackagesActiveTags.clear();
  GameActiveTags.clear();
  fields.Read("PackagesActiveTags", PackagesActiveTags);
  fields.Read("GameActiveTags", GameActiveTags);
}

}  // namespace BrannicGames
