#pragma once

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Vantorel {

// Which of the offered summons the self-player (--autoplay) taps, as a player building a team
// of merges: a card of which a unit of the lowest tier already stands on the board (the summon
// merges with it at once), else the card with the most units on the board (the next one of it
// makes a pair), else the strongest card by rank and level, the first of equals. The single
// summon button of a one-card draw is the only choice there.
struct AutoPlaySummonChoice {
  // The summon button to tap below the popup, or none when no summon can be tapped now.
  static Engine::Button* Choose(const Engine::GameObject& popup);
};

}  // namespace Vantorel
