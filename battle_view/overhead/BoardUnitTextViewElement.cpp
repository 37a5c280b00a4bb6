/*
 * Writes what a board unit is and does into the canvas texts. Name, id, tier and level are written
 * once in Setup; attribute, state and AI process are written again when the unit reports a change,
 * and the AI state in each Update. All of them end in SetText, which puts the string into
 * textFormat, so the scene can add its own wording around it.
 */
#include "battle_view/overhead/BoardUnitTextViewElement.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/display/NumericDisplayUtils.hpp"
#include "battle/cards/PlayerUnitCardProgression.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/ai/AIState.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void BoardUnitTextViewElement::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitViewElement::Deserialize(fields);
  fields.Read("textFormat", textFormat);
  fields.Read("numericFormatWithoutLetters", numericFormatWithoutLetters);
  fields.Read("numericFormatWithLetters", numericFormatWithLetters);
}

// The text is found before the base Awake, because that starts the routine which leads to Setup,
// and Setup may write at once.
void BoardUnitTextViewElement::Awake() {
  text_ = GetComponent<Engine::Text>();
  BoardUnitViewElement::Awake();
}

void BoardUnitTextViewElement::SetText(const std::string& text) {
  if (!text_) throw std::logic_error("The canvas text '" + name() + "' has no text component");
  text_->SetText(Engine::Format(textFormat, text));
}

// The number passes through two formats: first a numeric one, then textFormat inside SetText.
void BoardUnitTextViewElement::SetNumericText(double number) {
  SetText(Core::NumericDisplayUtils::Abbreviate(number, numericFormatWithoutLetters, numericFormatWithLetters));
}

void BoardUnitNameViewElement::Setup() { SetText(boardUnit->UnitCardConfig()->Name()); }

void BoardUnitIdViewElement::Setup() { SetText(boardUnit->UnitCardConfig()->ID()); }

void BoardUnitTierViewElement::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitTextViewElement::Deserialize(fields);
  fields.Read("tierTexts", tierTexts);
}

void BoardUnitTierViewElement::Setup() {
  const int tier = boardUnit->Tier().ZeroBasedValue();
  // A tier outside the list gives an empty text: with three entries, tiers 0 to 2 have one and
  // tier 3 does not.
  const std::string text = tier >= 0 && tier < static_cast<int>(tierTexts.size()) ? tierTexts[static_cast<size_t>(tier)] : "";
  SetText(IsDebug() ? Engine::Format("[{0}] {1}", tier, text) : text);
}

void BoardUnitLevelViewElement::Setup() {
  auto player = std::dynamic_pointer_cast<PlayerUnitCardProgression>(boardUnit->UnitCardProgression());
  // A unit without a player's card progression leaves the text as it was.
  if (!player) return;
  const auto level = player->Level;
  SetText(IsDebug() ? Engine::Format("[{0}] {1}", level.ZeroBasedValue(), level.OneBasedValue()) : level.ToString());
}

void BoardUnitAttributeViewElement::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitTextViewElement::Deserialize(fields);
  fields.Read("attributeType", attributeType);
  fields.Read("valueCanBeLowerThanZero", valueCanBeLowerThanZero);
}

void BoardUnitAttributeViewElement::Setup() {
  follower_.Follow(boardUnit->AttributesController(), attributeType, [this](float value) { Show(value); });
}

void BoardUnitAttributeViewElement::Show(float value) {
  // With the flag off, a value of -12 is shown as 0.
  if (!valueCanBeLowerThanZero) value = std::max(value, 0.0f);
  SetNumericText(value);
}

void BoardUnitAttributeViewElement::OnDestroy() { follower_.Stop(); }

void BoardUnitStateViewElement::Setup() {
  // The event reports only later changes, so the present state is written first.
  Show(boardUnit->CurrentState());
  subscription_ = boardUnit->OnStateChange.Add([this](Core::Units::UnitStates state) { Show(state); });
}

void BoardUnitStateViewElement::Show(Core::Units::UnitStates state) {
  SetText(Engine::Format("[{0}]{1}", static_cast<int32_t>(state), state));
}

void BoardUnitStateViewElement::OnDestroy() {
  // The unit can go before this part does, and then there is no event left to unsubscribe from.
  if (boardUnit && subscription_) boardUnit->OnStateChange.Remove(*subscription_);
  subscription_.reset();
}

void BoardUnitAIStateViewElement::Update() {
  // Update can run before the unit is configured; setUp_ holds it back until Setup has been
  // called.
  if (!setUp_ || !boardUnit) return;
  const auto state = boardUnit->AIState();
  SetText(Engine::Format("[{0}]{1}", static_cast<int32_t>(state), state));
}

// The text stays as it was until the first change arrives. The log takes the node from the event,
// the text takes the unit's own current process.
void BoardUnitAITreeViewElement::Setup() {
  subscription_ = boardUnit->OnAIBehaviourDescriptionChange.Add([this](const std::string& unitName, const std::string& node) {
    Core::Units::BattleLogger()->Log("AI", "[" + unitName + "] performs '" + node + "'");
    SetText(boardUnit->AICurrentProcess());
  });
}

void BoardUnitAITreeViewElement::OnDestroy() {
  if (boardUnit && subscription_) boardUnit->OnAIBehaviourDescriptionChange.Remove(*subscription_);
  subscription_.reset();
}

}  // namespace Vantorel
