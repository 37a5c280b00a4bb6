/*
 * Turns two macro lists of sound names into compile-time string constants, and adds the ids of the
 * two sound groups. Each list takes the name of another macro and applies it to every entry; the
 * structs pass in a macro that declares one constant per entry. A new sound therefore needs one
 * new list line, and it then appears both in SoundNames and in the struct of its own list.
 */
#pragma once

// The sound names and group ids as texts, one constant per name, in enumeration order. Each name
// is listed once: the music and effect lists below make the three constant classes.
namespace BrannicGames {

// NAME is a parameter, not a fixed macro, so other code can expand the same list into something
// else by passing its own two-argument macro. The lists are not undefined at the end and stay
// visible to whoever includes this header. Macros ignore the namespace around them, so their names
// have to be unique across the program.
#define VANTOREL_BGM_SOUND_NAMES(NAME) \
  NAME(BGM_LOBBY, "bgm_lobby") \
  NAME(BGM_GAMEPLAY_CARDS, "bgm_gameplay_cards") \
  NAME(BGM_GAMEPLAY_BATTLE, "bgm_gameplay_battle")

// Every line but the last ends in a backslash, with nothing after it, because the list is one
// logical line. A line comment between entries would swallow the entries that follow it. The texts
// cannot be derived by lowercasing the constants: the tier endings keep their capitals, as in
// "sfx_gameplay_angel_special_effect_T1", and SoundLibrary compares names exactly.
#define VANTOREL_SFX_SOUND_NAMES(NAME) \
  NAME(SFX_BUTTON_CLICK, "sfx_button_click") \
  NAME(SFX_TOGGLE_CLICK, "sfx_toggle_click") \
  NAME(SFX_GAMEPLAY_DEFAULT_SUMMON, "sfx_gameplay_default_summon") \
  NAME(SFX_GAMEPLAY_DEFAULT_MERGE, "sfx_gameplay_default_merge") \
  NAME(SFX_GAMEPLAY_DEFAULT_STUN, "sfx_gameplay_default_stun") \
  NAME(SFX_GAMEPLAY_DEFAULT_BASIC_EFFECT, "sfx_gameplay_default_basic_effect") \
  NAME(SFX_GAMEPLAY_ABOMINATION_DEATH, "sfx_gameplay_abomination_death") \
  NAME(SFX_GAMEPLAY_ABOMINATION_BASIC, "sfx_gameplay_abomination_basic") \
  NAME(SFX_GAMEPLAY_ABOMINATION_SPECIAL, "sfx_gameplay_abomination_special") \
  NAME(SFX_GAMEPLAY_ANGEL_DEATH, "sfx_gameplay_angel_death") \
  NAME(SFX_GAMEPLAY_ANGEL_BASIC, "sfx_gameplay_angel_basic") \
  NAME(SFX_GAMEPLAY_ANGEL_SPECIAL_CAST, "sfx_gameplay_angel_special_cast") \
  NAME(SFX_GAMEPLAY_ANGEL_SPECIAL_EFFECT_T1, "sfx_gameplay_angel_special_effect_T1") \
  NAME(SFX_GAMEPLAY_ANGEL_SPECIAL_EFFECT_T2, "sfx_gameplay_angel_special_effect_T2") \
  NAME(SFX_GAMEPLAY_ANGEL_SPECIAL_EFFECT_T3, "sfx_gameplay_angel_special_effect_T3") \
  NAME(SFX_GAMEPLAY_BOWN_DEATH, "sfx_gameplay_bown_death") \
  NAME(SFX_GAMEPLAY_BOWN_BASIC_CAST, "sfx_gameplay_bown_basic_cast") \
  NAME(SFX_GAMEPLAY_BOWN_BASIC_EFFECT, "sfx_gameplay_bown_basic_effect") \
  NAME(SFX_GAMEPLAY_BOWN_SPECIAL_EFFECT_T1T2, "sfx_gameplay_bown_special_effect_T1T2") \
  NAME(SFX_GAMEPLAY_BOWN_SPECIAL_EFFECT_T3, "sfx_gameplay_bown_special_effect_T3") \
  NAME(SFX_GAMEPLAY_FANG_DEATH, "sfx_gameplay_fang_death") \
  NAME(SFX_GAMEPLAY_FANG_BASIC_EFFECT, "sfx_gameplay_fang_basic_effect") \
  NAME(SFX_GAMEPLAY_FANG_SPECIAL_EFFECT, "sfx_gameplay_fang_special_effect") \
  NAME(SFX_GAMEPLAY_HASTUR_DEATH, "sfx_gameplay_hastur_death") \
  NAME(SFX_GAMEPLAY_HASTUR_BASIC_EFFECT, "sfx_gameplay_hastur_basic_effect") \
  NAME(SFX_GAMEPLAY_HASTUR_SPECIAL_EFFECT, "sfx_gameplay_hastur_special_effect") \
  NAME(SFX_GAMEPLAY_HOOK_DEATH, "sfx_gameplay_hook_death") \
  NAME(SFX_GAMEPLAY_HOOK_BASIC_CAST, "sfx_gameplay_hook_basic_cast") \
  NAME(SFX_GAMEPLAY_HOOK_BASIC_EFFECT, "sfx_gameplay_hook_basic_effect") \
  NAME(SFX_GAMEPLAY_HOOK_SPECIAL_CAST, "sfx_gameplay_hook_special_cast") \
  NAME(SFX_GAMEPLAY_HOOK_SPECIAL_EFFECT, "sfx_gameplay_hook_special_effect") \
  NAME(SFX_GAMEPLAY_HOTHEAD_DEATH, "sfx_gameplay_hothead_death") \
  NAME(SFX_GAMEPLAY_HOTHEAD_BASIC_EFFECT, "sfx_gameplay_hothead_basic_effect") \
  NAME(SFX_GAMEPLAY_HOTHEAD_SPECIAL_CAST, "sfx_gameplay_hothead_special_cast") \
  NAME(SFX_GAMEPLAY_HOTHEAD_SPECIAL_EXECUTION, "sfx_gameplay_hothead_special_execution") \
  NAME(SFX_GAMEPLAY_LILCHOP_DEATH, "sfx_gameplay_lilchop_death") \
  NAME(SFX_GAMEPLAY_LILCHOP_BASIC_EFFECT, "sfx_gameplay_lilchop_basic_effect") \
  NAME(SFX_GAMEPLAY_LILCHOP_SPECIAL_EFFECT, "sfx_gameplay_lilchop_special_effect") \
  NAME(SFX_GAMEPLAY_MONKI_DEATH, "sfx_gameplay_monki_death") \
  NAME(SFX_GAMEPLAY_MONKI_BASIC_EFFECT, "sfx_gameplay_monki_basic_effect") \
  NAME(SFX_GAMEPLAY_MONKI_SPECIAL_CAST, "sfx_gameplay_monki_special_cast") \
  NAME(SFX_GAMEPLAY_MONKI_SPECIAL_EFFECT, "sfx_gameplay_monki_special_effect") \
  NAME(SFX_GAMEPLAY_SAMARA_DEATH, "sfx_gameplay_samara_death") \
  NAME(SFX_GAMEPLAY_SAMARA_BASIC_EFFECT, "sfx_gameplay_samara_basic_effect") \
  NAME(SFX_GAMEPLAY_SAMARA_SPECIAL_CAST, "sfx_gameplay_samara_special_cast") \
  NAME(SFX_GAMEPLAY_SAMARA_SPECIAL_EFFECT, "sfx_gameplay_samara_special_effect") \
  NAME(SFX_GAMEPLAY_TRUNKS_DEATH, "sfx_gameplay_trunks_death") \
  NAME(SFX_GAMEPLAY_TRUNKS_BASIC_EFFECT, "sfx_gameplay_trunks_basic_effect") \
  NAME(SFX_GAMEPLAY_TRUNKS_SPECIAL_EFFECT, "sfx_gameplay_trunks_special_effect") \
  NAME(SFX_UI_GENERIC_INTERACTION, "sfx_ui_generic_interaction") \
  NAME(SFX_UI_GENERIC_INTERACTION_BLOCKED, "sfx_ui_generic_interaction_blocked") \
  NAME(SFX_UI_GENERIC_ELEMENT_OPEN, "sfx_ui_generic_element_open") \
  NAME(SFX_UI_GENERIC_ELEMENT_CLOSE, "sfx_ui_generic_element_close") \
  NAME(SFX_UI_GENERIC_CELEBRATION, "sfx_ui_generic_celebration") \
  NAME(SFX_UI_GENERIC_CELEBRATION_SMALL, "sfx_ui_generic_celebration_small") \
  NAME(SFX_UI_GENERIC_CELEBRATION_SPARKLES, "sfx_ui_generic_celebration_sparkles") \
  NAME(SFX_UI_GAMEPLAY_STAGE_VICTORY, "sfx_ui_gameplay_stage_victory") \
  NAME(SFX_UI_GAMEPLAY_STAGE_DEFEAT, "sfx_ui_gameplay_stage_defeat") \
  NAME(SFX_UI_GAMEPLAY_STAGEPROGRESS_OPEN, "sfx_ui_gameplay_stageprogress_open") \
  NAME(SFX_UI_GAMEPLAY_STAGEPROGRESS_CLOSE, "sfx_ui_gameplay_stageprogress_close") \
  NAME(SFX_UI_GAMEPLAY_STAGEPROGRESS_ROOM_CHANGE, "sfx_ui_gameplay_stageprogress_room_change") \
  NAME(SFX_UI_GACHA_OPEN, "sfx_ui_gacha_open") \
  NAME(SFX_UI_SAGAMAP_PIN_POP, "sfx_ui_sagamap_pin_pop") \
  NAME(SFX_UI_SAGAMAP_PIN_COMPLETED, "sfx_ui_sagamap_pin_completed") \
  NAME(SFX_UI_SAGAMAP_PATH_POP, "sfx_ui_sagamap_path_pop")

// Turns NAME(BGM_LOBBY, "bgm_lobby") into static constexpr const char* BGM_LOBBY = "bgm_lobby";
// with the semicolon included, which is why the lists need no separators. Such members are
// implicitly inline, so they need no definition in a source file. It serves only the structs below
// and is undefined after them.
#define VANTOREL_SOUND_NAME_CONSTANT(constant, text) static constexpr const char* constant = text;

// Joins both lists, music first. A constant listed twice, even once in each list, fails to compile
// here as a redeclared member; two constants with the same text are not noticed.
struct SoundNames {
  VANTOREL_BGM_SOUND_NAMES(VANTOREL_SOUND_NAME_CONSTANT)
  VANTOREL_SFX_SOUND_NAMES(VANTOREL_SOUND_NAME_CONSTANT)
};

// The constants are plain pointers, so comparing two of them with == compares addresses; make one
// side a std::string to compare the texts.
struct BGMSoundNames {
  VANTOREL_BGM_SOUND_NAMES(VANTOREL_SOUND_NAME_CONSTANT)
};

struct SFXSoundNames {
  VANTOREL_SFX_SOUND_NAMES(VANTOREL_SOUND_NAME_CONSTANT)
};

#undef VANTOREL_SOUND_NAME_CONSTANT

// These ids are written by hand, outside the lists. A sound group is found by its text, so they
// have to agree with the soundGroupID values in the authored library.
struct SoundGroupIDs {
  static constexpr const char* BGM = "BGM";
  static constexpr const char* SFX = "SFX";
};

}  // namespace BrannicGames
