#pragma once

namespace Engine {

class TypeRegistry;

// The localisation package's content types: its config, tables and fonts.
void RegisterLocalizationTypes(TypeRegistry& registry);

}  // namespace Engine
