/*
 * Describes the AudioDAO table to the database layer, keyed by Id, with a schema that is built on
 * the first call and then shared.
 */
#include "presentation/audio/AudioDAO.hpp"

namespace BrannicGames {

const Database::TableSchema& AudioDAO::Schema() {
  static const Database::TableSchema schema = [] {
    Database::SchemaBuilder<AudioDAO> builder("AudioDAO");
    builder.PrimaryKey("Id", &AudioDAO::Id)
        .Column("IsEnabled", &AudioDAO::IsEnabled)
        .Column("Volume", &AudioDAO::Volume)
        .Column("PreviousVolume", &AudioDAO::PreviousVolume);
    return builder.Build();
  }();
  return schema;
}

}  // namespace BrannicGames
