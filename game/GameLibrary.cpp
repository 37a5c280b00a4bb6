// Anchors the game library so it links while subsystems are still being added.
namespace Vantorel {
int GameLibraryAnchor() { return 0; }
}  // namespace Vantorel
