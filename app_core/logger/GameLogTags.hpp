/*
 * Holds the text tags passed to the logger's string overloads. The text is both what a line shows
 * in brackets and the key under which the logger looks up the switches, so renaming a value here
 * detaches it from a configuration entry listing the old text.
 */
#pragma once

namespace BrannicGames {

// Tags of the game's own areas.
struct GameLogTags {
  static constexpr const char* ABILITY = "Ability";
  static constexpr const char* EFFECT = "Effect";
  static constexpr const char* BOARDUNIT = "BoardUnit";
  static constexpr const char* AI = "AI";
  static constexpr const char* ATTRIBUTES = "Attributes";
  static constexpr const char* CARDS = "Cards";
  static constexpr const char* CREDITS = "Credits";
  static constexpr const char* STAGE = "Stage";
  static constexpr const char* ENTITY = "Entity";
  static constexpr const char* DRAGANDDROP = "DragAndDrop";
  static constexpr const char* GACHA = "Gacha";
  static constexpr const char* SAGAMAP = "SagaMap";
  static constexpr const char* REWARDS = "Rewards";
  static constexpr const char* GAMESTATES = "GameStates";
};

}  // namespace BrannicGames
