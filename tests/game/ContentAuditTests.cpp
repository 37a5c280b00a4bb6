// The shipped screens, popups and templates hold what their views need: each row names a
// component, a scene-set field with what it must point to, or a wired call, and looks
// for it in the file as the game loads it (screen scenes from their asset bundles, templates and
// scenes by address, through the content database, with template instances expanded). The
// components' own tests build their objects in code, so a scene that lacks a field, a component
// or a binding passes them and fails only here, or in the game. The second table holds every
// card, stage and screen to the manifest that lists its pieces.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle_view/cards/CardTagKeys.hpp"
#include "battle_view/cards/FactionView.hpp"
#include "battle_view/cards/RarityView.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "battle_view/cards/UnitRoleView.hpp"
#include "battle_view/units/BoardUnitSkeletonAnimator.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "economy/rewards/Reward.hpp"
#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "meta_view/cards/InfoCardView.hpp"
#include "meta_view/credits/CreditsViewService.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleManifest.hpp"
#include "platform/content/ContentUnitManifest.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/text/Format.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "stages/run/RoomProfileConfig.hpp"
#include "stages/run/StageConfig.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {
namespace {

using nlohmann::json;

// A list member of a description, by reference (value() would copy it), or an empty list.
const json& Items(const json& description, const char* key) {
  static const json kNone = json::array();
  auto it = description.find(key);
  return it != description.end() && it->is_array() ? *it : kNone;
}

// One object of a shipped file, with the path of names from its root.
struct ShippedObject {
  std::string path;
  const json* description = nullptr;
};

// A scene or template as loaded: its objects (template instances expanded) and its local ids.
class ShippedFile {
 public:
  std::string label;
  std::string loadError;
  std::vector<ShippedObject> objects;

  bool Loaded() const { return loadError.empty(); }

  void AddTree(const json& description, const std::string& parentPath, Engine::ContentDatabase& content) {
    if (auto instance = description.find("$template"); instance != description.end() && instance->is_string()) {
      auto asset = std::dynamic_pointer_cast<Engine::ObjectTemplate>(content.LoadByAddress(instance->get<std::string>()));
      if (!asset) return;
      templates_.push_back(asset);
      AddTree(asset->Root(), parentPath, content);
      return;
    }
    const std::string name = description.value("name", std::string());
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const size_t index = objects.size();
    objects.push_back({path, &description});
    if (auto id = description.find("id"); id != description.end() && id->is_number_integer()) {
      objectIds_[id->get<std::int64_t>()] = index;
    }
    for (const json& component : Items(description, "components")) {
      if (auto id = component.find("id"); id != component.end() && id->is_number_integer()) {
        componentIds_[id->get<std::int64_t>()] = {index, &component};
      }
    }
    for (const json& child : Items(description, "children")) AddTree(child, path, content);
  }

  static const json* ComponentOf(const ShippedObject& object, const std::string& type) {
    for (const json& component : Items(*object.description, "components")) {
      if (component.value("$type", std::string()) == type) return &component;
    }
    return nullptr;
  }
  // The components of that type, with their objects.
  std::vector<std::pair<const ShippedObject*, const json*>> Components(const std::string& type) const {
    std::vector<std::pair<const ShippedObject*, const json*>> found;
    for (const auto& object : objects) {
      if (const json* component = ComponentOf(object, type)) found.emplace_back(&object, component);
    }
    return found;
  }
  const ShippedObject* FindObject(const std::string& pathEnd) const {
    for (const auto& object : objects) {
      if (object.path == pathEnd || object.path.ends_with("/" + pathEnd)) return &object;
    }
    return nullptr;
  }
  // What a local id names: an object, or one component (with its object).
  const ShippedObject* ObjectWithId(std::int64_t id) const {
    auto it = objectIds_.find(id);
    return it == objectIds_.end() ? nullptr : &objects[it->second];
  }
  std::optional<std::pair<const ShippedObject*, const json*>> ComponentWithId(std::int64_t id) const {
    auto it = componentIds_.find(id);
    if (it == componentIds_.end()) return std::nullopt;
    return std::make_pair(&objects[it->second.first], it->second.second);
  }
  // Whether the id names an object of the type ("GameObject": any object), or a component of
  // it (an object's id reaches its component of the type, as the loader binds it).
  bool IdIs(std::int64_t id, const std::string& type) const {
    if (auto component = ComponentWithId(id)) {
      return type.empty() || type == "GameObject" || component->second->value("$type", std::string()) == type;
    }
    const ShippedObject* object = ObjectWithId(id);
    if (!object) return false;
    return type.empty() || type == "GameObject" || type == "Transform" || ComponentOf(*object, type);
  }

 private:
  std::unordered_map<std::int64_t, size_t> objectIds_;
  std::unordered_map<std::int64_t, std::pair<size_t, const json*>> componentIds_;
  std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates_;
};

// Where a shipped file comes from: a scene of a screen or popup, found through its screen-flow
// configuration as the screen flow opens it; a scene of a named bundle; or an asset by address.
struct FileSource {
  std::string label;   // as the table shows it
  std::string screen;  // the screen or popup whose configuration names the scene
  std::string bundle;  // without a screen: the scene's bundle; neither: loaded by address
  std::string name;    // the scene's name, or the address
};

struct AuditRow {
  FileSource file;
  std::string what;
  std::function<std::string(const ShippedFile&, Engine::ContentDatabase&)> missing;  // empty: found
};

// ---- The checks. Each gives what is missing, or nothing when the row is found. ----

std::string TypeOf(const json& component) { return component.value("$type", std::string()); }

std::optional<std::int64_t> LocalId(const json& value) {
  if (!value.is_object()) return std::nullopt;
  auto id = value.find("$id");
  if (id == value.end() || !id->is_number_integer()) return std::nullopt;
  return id->get<std::int64_t>();
}

bool TreeHasComponent(const json& root, const std::string& type) {
  for (const json& component : Items(root, "components")) {
    if (TypeOf(component) == type) return true;
  }
  for (const json& child : Items(root, "children")) {
    if (TreeHasComponent(child, type)) return true;
  }
  return false;
}

// A field's value is set and points to a `targetType`: a local id, an asset address (a
// template whose tree has the type, or any asset for an empty type), an inline template, or a
// list of those (not empty).
std::string CheckValue(const json& value, const std::string& targetType, const ShippedFile& file,
                       Engine::ContentDatabase& content) {
  if (value.is_null()) return "is empty";
  if (value.is_array()) {
    if (value.empty()) return "is an empty list";
    for (const json& item : value) {
      if (std::string problem = CheckValue(item, targetType, file, content); !problem.empty()) return "item " + problem;
    }
    return {};
  }
  if (auto id = LocalId(value)) {
    return file.IdIs(*id, targetType) ? std::string() : "names local id " + std::to_string(*id) + ", not a " + targetType;
  }
  if (value.is_object() && value.contains("$ref")) {
    const std::string address = value["$ref"].get<std::string>();
    auto asset = content.LoadByAddress(address);
    if (!asset) return "names '" + address + "', which is not shipped";
    if (targetType.empty()) return {};
    auto objectTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplate>(asset);
    if (objectTemplate && TreeHasComponent(objectTemplate->Root(), targetType)) return {};
    return "names '" + address + "', which has no " + targetType;
  }
  if (value.is_object() && value.value("$type", std::string()) == "ObjectTemplate") {
    return TreeHasComponent(value.value("root", json::object()), targetType) ? std::string() : "is a template without " + targetType;
  }
  return targetType.empty() ? std::string() : "is not a reference";
}

AuditRow Has(FileSource file, std::string type, std::string onObject = {}) {
  std::string what = type + (onObject.empty() ? "" : " on " + onObject);
  return {file, what, [type, onObject](const ShippedFile& shipped, Engine::ContentDatabase&) -> std::string {
            if (onObject.empty()) return shipped.Components(type).empty() ? "no " + type : std::string();
            const ShippedObject* object = shipped.FindObject(onObject);
            if (!object) return "no object " + onObject;
            return ShippedFile::ComponentOf(*object, type) ? std::string() : onObject + " has no " + type;
          }};
}

// Every `type` component of the file sets `field` to a `targetType`.
AuditRow Field(FileSource file, std::string type, std::string field, std::string targetType) {
  std::string what = type + "." + field + (targetType.empty() ? "" : " -> " + targetType);
  return {file, what, [type, field, targetType](const ShippedFile& shipped, Engine::ContentDatabase& content) -> std::string {
            const auto components = shipped.Components(type);
            if (components.empty()) return "no " + type;
            for (const auto& [object, component] : components) {
              auto value = component->find(field);
              if (value == component->end()) return object->path + ": not set";
              if (std::string problem = CheckValue(*value, targetType, shipped, content); !problem.empty()) {
                return object->path + ": " + problem;
              }
            }
            return {};
          }};
}

// The template a `type` component's field names (inline or by address) has a `innerType`
// component that sets `innerField` to a `innerTarget` of the template.
AuditRow TemplateField(FileSource file, std::string type, std::string field, std::string innerType, std::string innerField,
                       std::string innerTarget) {
  std::string what = type + "." + field + ": " + innerType + "." + innerField + " -> " + innerTarget;
  return {file, what,
          [type, field, innerType, innerField, innerTarget](const ShippedFile& shipped, Engine::ContentDatabase& content) -> std::string {
            const auto components = shipped.Components(type);
            if (components.empty()) return "no " + type;
            for (const auto& [object, component] : components) {
              auto value = component->find(field);
              if (value == component->end() || !value->is_object()) return object->path + ": no template";
              std::shared_ptr<Engine::ObjectTemplate> loaded;
              const json* root = nullptr;
              if (value->contains("$ref")) {
                loaded = std::dynamic_pointer_cast<Engine::ObjectTemplate>(content.LoadByAddress((*value)["$ref"].get<std::string>()));
                if (loaded) root = &loaded->Root();
              } else if (value->contains("root")) {
                root = &(*value)["root"];
              }
              if (!root) return object->path + ": no template";
              ShippedFile inner;
              inner.AddTree(*root, "", content);
              const auto innerComponents = inner.Components(innerType);
              if (innerComponents.empty()) return object->path + ": the template has no " + innerType;
              for (const auto& [innerObject, innerComponent] : innerComponents) {
                auto innerValue = innerComponent->find(innerField);
                if (innerValue == innerComponent->end()) return object->path + ": the template's " + innerType + " has no " + innerField;
                if (std::string problem = CheckValue(*innerValue, innerTarget, inner, content); !problem.empty()) {
                  return object->path + ": the template's " + innerType + "." + innerField + " " + problem;
                }
              }
            }
            return {};
          }};
}

// The `type` components' objects are authored hidden: the view shows each when it has content.
AuditRow StartsHidden(FileSource file, std::string type) {
  return {file, type + " objects start hidden", [type](const ShippedFile& shipped, Engine::ContentDatabase&) -> std::string {
            const auto components = shipped.Components(type);
            if (components.empty()) return "no " + type;
            for (const auto& [object, component] : components) {
              if (object->description->value("active", true)) return object->path + " is shown before it has content";
            }
            return {};
          }};
}

// The bindings of a wired list, anywhere inside a value.
void CollectBindings(const json& value, std::vector<const json*>& out) {
  if (value.is_object()) {
    if (value.contains("operation") && value.contains("target")) out.push_back(&value);
    for (const auto& item : value) CollectBindings(item, out);
  } else if (value.is_array()) {
    for (const auto& item : value) CollectBindings(item, out);
  }
}

bool BindingCalls(const json& binding, const ShippedFile& shipped, const std::string& operation, const std::string& targetType) {
  if (binding.value("operation", std::string()) != operation) return false;
  const json& target = binding["target"];
  std::optional<std::int64_t> id = target.is_number_integer() ? std::optional<std::int64_t>(target.get<std::int64_t>()) : LocalId(target);
  if (!id) return false;
  if (binding.contains("component") && binding["component"].get<std::string>() != targetType) return false;
  return shipped.IdIs(*id, targetType);
}

// Some wired event of a `sourceType` component calls `operation` on a `targetType`.
AuditRow Wired(FileSource file, std::string sourceType, std::string operation, std::string targetType) {
  std::string what = sourceType + " calls " + targetType + "." + operation;
  return {file, what, [sourceType, operation, targetType](const ShippedFile& shipped, Engine::ContentDatabase&) -> std::string {
            for (const auto& [object, component] : shipped.Components(sourceType)) {
              std::vector<const json*> bindings;
              CollectBindings(*component, bindings);
              for (const json* binding : bindings) {
                if (BindingCalls(*binding, shipped, operation, targetType)) return {};
              }
            }
            return "no binding";
          }};
}

// Entering the gameplay state runs a feedback of the file that calls `operation` on a
// `targetType`: a SubscribeOnGameState hooks a feedback group into the state, and a feedback
// of that group holds the binding.
AuditRow OnStateEnter(FileSource file, GameStateNames state, std::string stateName, std::string operation, std::string targetType) {
  std::string what = "entering " + stateName + " calls " + targetType + "." + operation;
  return {file, what, [state, operation, targetType](const ShippedFile& shipped, Engine::ContentDatabase&) -> std::string {
            for (const auto& [hookObject, hook] : shipped.Components("SubscribeOnGameState")) {
              if (hook->value("stateName", 0) != static_cast<int>(state) || hook->value("on", 0) != 0) continue;
              auto group = LocalId(hook->value("feedback", json()));
              if (!group) continue;
              for (const auto& object : shipped.objects) {
                for (const json& feedback : Items(*object.description, "components")) {
                  if (LocalId(feedback.value("feedbackGroup", json())) != group) continue;
                  std::vector<const json*> bindings;
                  CollectBindings(feedback, bindings);
                  for (const json* binding : bindings) {
                    if (BindingCalls(*binding, shipped, operation, targetType)) return {};
                  }
                }
              }
            }
            return "no feedback on that state calls it";
          }};
}

// ---- The shipped files and their rows. ----

constexpr const char* kScreenConfigsBundle = "qv-screen-flow-configs-bundle";

const FileSource kGameplayScene{"GameplayScreen: GameplayScene", "GameplayScreen", "", "GameplayScene"};
const FileSource kHud{"GameplayScreen: GameplayHud", "GameplayScreen", "", "GameplayHud"};
const FileSource kSlot{"Templates/StageProgressionSlot", "", "", "Templates/StageProgressionSlot"};
const FileSource kSummon{"SummonUnitPopup: SummonUnitPopup", "SummonUnitPopup", "", "SummonUnitPopup"};
const FileSource kVictory{"StageVictoryPopup: StageVictoryPopup", "StageVictoryPopup", "", "StageVictoryPopup"};
const FileSource kDefeat{"StageDefeatPopup: StageDefeatPopup", "StageDefeatPopup", "", "StageDefeatPopup"};
const FileSource kRoomVictory{"RoomVictoryPopup: RoomVictoryPopup", "RoomVictoryPopup", "", "RoomVictoryPopup"};
const FileSource kPause{"PausePopup: PausePopupScene", "PausePopup", "", "PausePopupScene"};
const FileSource kSettings{"SettingsPopup: SettingsPopupScene", "SettingsPopup", "", "SettingsPopupScene"};
const FileSource kBoot{"Scenes/Boot", "", "", "Scenes/Boot"};
const FileSource kLoading{"qv-loading-scene/LoadingScene", "", "qv-loading-scene", "LoadingScene"};
const FileSource kConsent{"PrivacyPolicyGDPR: PrivacyPolicyGDPRScene", "PrivacyPolicyGDPR", "", "PrivacyPolicyGDPRScene"};
const FileSource kSlideshow{"FTUESlideshowPopup: FTUESlideshowScene", "FTUESlideshowPopup", "", "FTUESlideshowScene"};
const FileSource kHub{"HubScreen: HubScene", "HubScreen", "", "HubScene"};
const FileSource kStageButton{"Templates/StageSelectionButton", "", "", "Templates/StageSelectionButton"};

std::vector<AuditRow> Rows() {
  std::vector<AuditRow> rows;
  auto add = [&](AuditRow row) { rows.push_back(std::move(row)); };

  // The battle screen: the board, whose units the player drags (a physics ray from the camera
  // reaches them), and the stage run.
  add(Has(kGameplayScene, "PhysicsRaycaster", "Main Camera"));
  add(Has(kGameplayScene, "Camera", "Main Camera"));
  add(Field(kGameplayScene, "StageController", "playerTeamParent", "Transform"));
  add(Field(kGameplayScene, "StageController", "enemiesTeamParent", "Transform"));
  add(Field(kGameplayScene, "StageController", "agentSystem", "AgentSystem"));

  // The battle screen's HUD: the room strip, its marker and texts, the presentation events the
  // room states raise, and the pause button.
  add(Field(kHud, "StageProgressionView", "hudEvents", "StageProgressionHUDEvents"));
  add(Field(kHud, "StageProgressionView", "currRoomSlotView", "StageProgressionCurrRoomSlotView"));
  add(Field(kHud, "StageProgressionView", "roomSlotsParent", "Transform"));
  add(Field(kHud, "StageProgressionView", "slotViewTemplate", "StageProgressionSlotView"));
  add(Field(kHud, "StageProgressionCurrRoomSlotView", "rectTransform", "RectTransform"));
  add(Field(kHud, "StageProgressionCurrRoomSlotView", "currentRoomTextView", "RelativeCurrentRoomTextView"));
  add(Field(kHud, "RelativeCurrentRoomTextView", "roomNumberText", "Text"));
  add(Field(kHud, "CurrentRoomTextSetter", "textComponent", "Text"));
  add(Field(kHud, "CurrentRoomTextSetter", "textTemplateToFill", ""));
  add(OnStateEnter(kHud, GameStateNames::RoomVictory, "RoomVictory", "OnRoomVictoryState", "StageProgressionHUDEvents"));
  add(OnStateEnter(kHud, GameStateNames::RoomDefeat, "RoomDefeat", "OnRoomDefeatState", "StageProgressionHUDEvents"));
  add(Has(kHud, "PauseGameplayButtonView"));
  add(Field(kHud, "PauseGameplayButtonView", "button", "Button"));
  add(Field(kHud, "PauseGameplayButtonView", "button", "Image"));

  add(Field(kSlot, "StageProgressionSlotView", "roomNumberText", "Text"));
  add(Field(kSlot, "StageProgressionSlotView", "encounterBackgroundImage", "Image"));
  add(Field(kSlot, "StageProgressionSlotView", "encounterCompleteCheckObject", "GameObject"));
  add(Field(kSlot, "StageProgressionSlotView", "pastEncounterSprite", ""));
  add(Field(kSlot, "StageProgressionSlotView", "futureEncounterSprite", ""));

  // The summon popup: both summon views with their pips, the card row, the warning and the
  // fight-ready screen.
  add(Field(kSummon, "UnitPreparationPopupView", "chooseUnitsView", "ChooseSummonUnitView"));
  add(Field(kSummon, "UnitPreparationPopupView", "randomUnitView", "RandomSummonUnitView"));
  add(Field(kSummon, "UnitPreparationPopupView", "notEnoughSpaceWarning", "UIContainer"));
  add(Field(kSummon, "UnitPreparationPopupView", "fightReadyScreen", "GameObject"));
  add(Field(kSummon, "UnitPreparationPopupView", "startFightButton", "Button"));
  add(Field(kSummon, "ChooseSummonUnitView", "preInstantiatedUnitCardsArray", "SummonUnitCardView"));
  add(Field(kSummon, "ChooseSummonUnitView", "summonQuantityFeedbackTemplate", "Toggle"));
  add(Field(kSummon, "ChooseSummonUnitView", "summonQuantityParent", "Transform"));
  add(Field(kSummon, "RandomSummonUnitView", "summonUnitButton", "SummonUnitButton"));
  add(Field(kSummon, "RandomSummonUnitView", "summonQuantityFeedbackTemplate", "Toggle"));
  add(Field(kSummon, "RandomSummonUnitView", "summonQuantityParent", "Transform"));
  add(Field(kSummon, "SummonUnitCardView", "summonButton", "SummonUnitButton"));
  add(Field(kSummon, "SummonUnitButton", "button", "Button"));
  // A pip goes out when its summon is spent: its toggle switches a graphic of its own.
  add(TemplateField(kSummon, "ChooseSummonUnitView", "summonQuantityFeedbackTemplate", "Toggle", "graphic", "Image"));
  add(TemplateField(kSummon, "RandomSummonUnitView", "summonQuantityFeedbackTemplate", "Toggle", "graphic", "Image"));
  // Card faces beyond the cards drawn stay as the scene has them; each is shown with its card.
  add(StartsHidden(kSummon, "SummonUnitCardView"));

  // The end-of-stage popups and the room-victory popup, whose animation closes it.
  for (const FileSource& popup : {kVictory, kDefeat}) {
    for (const char* field : {"progressionText", "damageDealtPlayerText", "damageDealtEnemiesText"}) {
      add(Field(popup, "EndGamePopupView", field, "Text"));
    }
    add(Field(popup, "EndGamePopupView", "continueButton", "Button"));
    add(Field(popup, "EndGamePopupView", "progressionSlider", "Slider"));
    add(Field(popup, "EndGamePopupView", "damageDealtSlider", "Slider"));
    add(Field(popup, "Slider", "fillRect", "RectTransform"));
  }
  add(Has(kRoomVictory, "RoomVictoryPopupView"));
  add(Wired(kRoomVictory, "AnimationClipPlayer", "OnAnimationFinished", "RoomVictoryPopupView"));

  // The pause popup (the settings view with resume and leave) and the settings popup.
  const char* settingsFields[][2] = {{"bgmText", "Text"},      {"bgmToggle", "Toggle"},       {"bgmSlider", "Slider"},
                                     {"sfxText", "Text"},      {"sfxToggle", "Toggle"},       {"sfxSlider", "Slider"},
                                     {"languageButton", "Button"}, {"gdprButton", "Button"},  {"termsButton", "Button"},
                                     {"privacyButton", "Button"}, {"reportButton", "Button"}};
  for (const auto& [field, type] : settingsFields) add(Field(kPause, "PausePopupView", field, type));
  add(Field(kPause, "PausePopupView", "homeButton", "Button"));
  add(Field(kPause, "PausePopupView", "resumeButton", "Button"));
  add(Field(kPause, "Slider", "fillRect", "RectTransform"));
  add(Field(kPause, "Toggle", "graphic", "Image"));
  for (const auto& [field, type] : settingsFields) add(Field(kSettings, "SettingsPopupView", field, type));
  add(Field(kSettings, "SettingsPopupView", "closePopupButton", "Button"));
  // A switched-off sound group's slider and a language button with nothing to switch to are faded.
  for (const FileSource& popup : {kPause, kSettings}) {
    for (const char* faded : {"Music Slider", "Sound effects Slider", "Language"}) add(Has(popup, "CanvasGroup", faded));
  }

  // Start-up and loading.
  add(Field(kBoot, "GameInitializationView", "sliderBar", "Slider"));
  add(Field(kBoot, "GameInitializationView", "loadingProgressText", "Text"));
  add(Field(kBoot, "Slider", "fillRect", "RectTransform"));
  add(Has(kBoot, "ServicesInitializer"));
  add(Field(kLoading, "LoadingView", "canvasGroup", "CanvasGroup"));
  add(Field(kLoading, "LoadingView", "animationDuration", ""));

  // The consent popup and the first-time slideshow.
  for (const char* field : {"GDPRButtonAccept", "GDPRButtonDeny", "PrivacyPolicyButton", "TermsOfServiceButton"}) {
    add(Field(kConsent, "PrivacyPolicyGDPRView", field, "Button"));
  }
  for (const char* field : {"popupTitleLabel", "popupStatementLabel", "popupQuestionLabel", "acceptButtonLabel",
                            "refuseButtonLabel", "privacyPolicyLabel", "termsOfServiceLabel"}) {
    add(Field(kConsent, "PrivacyPolicyGDPRView", field, "Text"));
  }
  add(Has(kSlideshow, "FTUESlideshowPopupView"));

  // The hub: its panel switcher and panels, its bars, the saga map, the stage list and the
  // feedbacks on returning from a battle.
  for (const char* field : {"hubScreenControllerObject", "unitGachaScreenControllerObject", "cardInventoryScreenControllerObject",
                            "stageSelectionControllerObject"}) {
    add(Field(kHub, "HubSubScreensController", field, "HubSubScreenControllerView"));
  }
  add(Has(kHub, "HubFeedbacksController"));
  add(Field(kHub, "HubView", "settingsButtonPopupLoader", "Button"));
  add(Field(kHub, "HubView", "hubBottomHudView", "HubBottomHudView"));
  add(Field(kHub, "HubView", "chapterSelectionView", "ChapterSelectionView"));
  add(Field(kHub, "HubTopHudView", "settingsButtonPopupLoader", "Button"));
  add(Field(kHub, "HubMiddleHudView", "currentChapterText", "Text"));
  add(Field(kHub, "HubMiddleHudView", "playUiButton", "Button"));
  for (const char* field : {"goToStoreButtonSceneLoader", "goToCardInventoryButtonSceneLoader", "goToHubButtonSceneLoader",
                            "goToUnitsGachaSceneLoader", "goToPlayerBaseSceneLoader"}) {
    add(Field(kHub, "HubBottomHudView", field, "Button"));
  }
  add(Field(kHub, "ChapterSelectionView", "scrollRect", "ScrollRect"));
  add(Field(kHub, "ChapterSelectionView", "scrollHolderTransform", "Transform"));
  add(Field(kHub, "StageSelectionView", "scrollRect", "ScrollRect"));
  add(Field(kHub, "StageSelectionView", "scrollHolderTransform", "Transform"));
  add(Field(kHub, "StageSelectionView", "stageButtonPrefab", "StageSelectionButtonView"));
  add(Field(kHub, "StageSelectionView", "chapterLabel", "Text"));
  add(Field(kHub, "StageSelectionView", "genericRewardHolderPrefab", "GenericRewardHolderView"));
  add(Field(kHub, "UnitsGachaScreenView", "singleOpenGachaTransactionButtonView", "OpenGachaButton"));
  add(Field(kHub, "UnitsGachaScreenView", "tabViews", "GachaScreenTabView"));
  add(Field(kHub, "CardInventoryScreenView", "inventoryCardsParent", "Transform"));
  add(Field(kHub, "CardInventoryScreenView", "inventoryCardPrefab", "InventoryCardView"));
  add(Field(kHub, "CardInventoryScreenView", "selectedCardDisplay", "InventoryCardView"));
  add(Field(kHub, "CardInventoryScreenView", "cancelCardSelectionButton", "Button"));
  add(Field(kHub, "CardInventoryScreenView", "deckCards", "InventoryCardView"));
  add(Has(kStageButton, "StageSelectionButtonView"));
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<AuditRow>& info) {
  std::string name = info.param.file.label + "_" + info.param.what;
  std::string out;
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out + "_" + std::to_string(info.index);
}

void PrintTo(const AuditRow& row, std::ostream* out) { *out << row.file.label << " | " << row.what; }

class ContentAudit : public ::testing::TestWithParam<AuditRow> {
 protected:
  static void SetUpTestSuite() { host_ = new EngineHost(); }
  static void TearDownTestSuite() {
    files_.clear();
    delete host_;
    host_ = nullptr;
  }

  // Loaded once per file, as the game loads it.
  static const ShippedFile& Load(const FileSource& source) {
    auto it = files_.find(source.label);
    if (it != files_.end()) return *it->second;
    auto file = std::make_unique<LoadedFile>();
    file->label = source.label;
    file->shipped.label = source.label;
    Engine::ContentDatabase& content = host_->Content();
    try {
      std::string bundleName = source.bundle;
      if (!source.screen.empty()) {
        // The screen flow opens a screen by its configuration's scenes.
        auto configs = content.LoadBundle(kScreenConfigsBundle);
        auto config = configs ? configs->LoadAsset<BrannicGames::ScreenFlow::StackableScreenConfig>(source.screen) : nullptr;
        if (!config) throw std::runtime_error("no screen-flow configuration " + source.screen);
        const BrannicGames::ScreenFlow::BundledSceneWeakReference* named = nullptr;
        for (const auto& scene : config->Scenes) {
          if (scene.SceneName == source.name) named = &scene;
        }
        if (!named) throw std::runtime_error(source.screen + " does not open a scene " + source.name);
        bundleName = named->BundleName;
      }
      std::shared_ptr<Engine::SceneAsset> bundled;
      if (!bundleName.empty()) {
        // As the scene manager finds a scene by name: one outside the bundles first, then the
        // loaded bundle's.
        auto bundle = content.LoadBundle(bundleName);
        for (const Engine::ContentEntry& entry : content.Entries()) {
          if (entry.type == "Scene" && entry.name == source.name && !entry.path.starts_with("Resources/")) {
            bundled = std::dynamic_pointer_cast<Engine::SceneAsset>(content.LoadEntryNow(entry));
          }
        }
        if (!bundled && bundle) bundled = bundle->LoadAsset<Engine::SceneAsset>(source.name);
      }
      if (!bundleName.empty()) {
        auto scene = bundled;
        if (!scene) throw std::runtime_error("no scene " + source.name + " in bundle " + bundleName);
        file->keep = scene;
        for (const json& root : scene->Objects()) file->shipped.AddTree(root, "", content);
      } else {
        auto asset = content.LoadByAddress(source.name);
        if (auto scene = std::dynamic_pointer_cast<Engine::SceneAsset>(asset)) {
          file->keep = scene;
          for (const json& root : scene->Objects()) file->shipped.AddTree(root, "", content);
        } else if (auto objectTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplate>(asset)) {
          file->keep = objectTemplate;
          file->shipped.AddTree(objectTemplate->Root(), "", content);
        } else {
          throw std::runtime_error("no scene or template at " + source.name);
        }
      }
    } catch (const std::exception& error) {
      file->shipped.loadError = error.what();
    }
    return *files_.emplace(source.label, std::move(file)).first->second;
  }

  static Engine::ContentDatabase& Content() { return host_->Content(); }

 private:
  struct LoadedFile {
    std::string label;
    std::shared_ptr<Engine::Asset> keep;  // the JSON the rows read belongs to it
    ShippedFile shipped;
    operator const ShippedFile&() const { return shipped; }
  };
  static inline EngineHost* host_ = nullptr;
  static inline std::unordered_map<std::string, std::unique_ptr<LoadedFile>> files_;
};

TEST_P(ContentAudit, TheShippedFileHasIt) {
  const AuditRow& row = GetParam();
  const ShippedFile& file = Load(row.file);
  ASSERT_TRUE(file.Loaded()) << row.file.label << " does not load: " << file.loadError;
  const std::string missing = row.missing(file, Content());
  EXPECT_TRUE(missing.empty()) << row.file.label << " | " << row.what << " | missing: " << missing;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentAudit, ::testing::ValuesIn(Rows()), RowName);

// ---- Authored units: every card, stage and screen, each complete as its manifest lists it. ----
//
// A unit's manifest (content/Manifests/<kind>s/) names its files by the part each plays and the
// names it needs elsewhere. A row holds one shipped unit to its manifest both ways: each listed
// file is shipped and loads, and each piece the game finds for the unit (by id, label, address
// or reference, as the game looks it up) is the one listed, so a piece missing from the content
// and a manifest that no longer says where a unit lives both fail the row.

namespace fs = std::filesystem;
using Engine::ContentEntry;
using Engine::ContentUnitManifest;

struct UnitRow {
  std::string kind;  // Card, Stage or Screen
  std::string id;    // the card's id, the stage's id, the screen's name
};

void PrintTo(const UnitRow& row, std::ostream* out) { *out << row.kind << " " << row.id; }

const fs::path& ContentRoot() {
  static const fs::path root = Engine::StoragePaths::DefaultStreamingAssetsPath();
  return root;
}

// The string a member holds, or empty.
std::string Text(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<json> ReadJson(const fs::path& file) {
  std::ifstream in(file);
  json value = json::parse(in, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// The shipped units and the manifests, read from disk before any engine runs: a card or stage
// config anywhere outside the bundles, each screen configuration of the screen-flow bundle, and
// every manifest (one that names no shipped unit fails its row).
std::vector<UnitRow> UnitRows() {
  std::set<std::pair<std::string, std::string>> units;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(ContentRoot(), error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with('.') || it->path() == ContentRoot() / "Bundles")) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    auto file = ReadJson(it->path());
    if (!file) continue;
    const std::string type = Text(*file, "$type");
    if (type == "UnitCardConfig") units.emplace("Card", Text(*file, "id"));
    if (type == "StageConfig") units.emplace("Stage", Text(*file, "id"));
    if (type == "ContentUnitManifest") units.emplace(Text(*file, "kind"), Text(*file, "id"));
  }
  for (const auto& file : fs::directory_iterator(ContentRoot() / "Bundles" / "Android" / kScreenConfigsBundle, error)) {
    auto config = ReadJson(file.path());
    if (config && Text(*config, "$type") == "StackableScreenConfig") {
      units.emplace("Screen", Text(*config, "ScreenName"));
    }
  }
  std::vector<UnitRow> rows;
  for (const auto& [kind, id] : units) rows.push_back({kind, id});
  return rows;
}

std::string UnitRowName(const ::testing::TestParamInfo<UnitRow>& info) {
  std::string out;
  for (char c : info.param.kind + "_" + info.param.id) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

using Names = std::set<std::string>;

std::string Describe(const Names& names) {
  std::string out = "[";
  for (const auto& name : names) out += (out.size() > 1 ? ", " : "") + name;
  return out + "]";
}

bool HasLabel(const ContentEntry& entry, const std::string& label) {
  return std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end();
}

// A list member of a description that may be absent, or an empty list.
const json& ItemsOf(const json* description, const char* key) {
  static const json kNone = json::array();
  return description ? Items(*description, key) : kNone;
}

// The address a {"$ref": ...} member names, or empty.
std::string RefOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? Text(*it, "$ref") : std::string();
}

// Checks one unit against its manifest, collecting what is wrong.
class UnitCheck {
 public:
  UnitCheck(Engine::ContentDatabase& content, UnitRow row) : content_(content), row_(std::move(row)) {}

  std::vector<std::string> problems;

  void Problem(std::string text) { problems.push_back(std::move(text)); }

  // The unit's one manifest, loaded as the game's types load it, or null (a problem said why).
  std::shared_ptr<ContentUnitManifest> FindManifest() {
    std::vector<std::shared_ptr<ContentUnitManifest>> found;
    for (const ContentEntry& entry : content_.Entries()) {
      if (entry.type != "ContentUnitManifest") continue;
      if (Text(*entry.json, "kind") != row_.kind || Text(*entry.json, "id") != row_.id) continue;
      if (auto manifest = std::dynamic_pointer_cast<ContentUnitManifest>(Load(entry))) found.push_back(manifest);
    }
    if (found.size() != 1) {
      Problem(std::to_string(found.size()) + " manifests list " + row_.kind + " " + row_.id + " (one is needed)");
      return nullptr;
    }
    manifest_ = found.front();
    return manifest_;
  }

  std::shared_ptr<Engine::Asset> Load(const ContentEntry& entry) {
    try {
      return content_.LoadEntryNow(entry);
    } catch (const std::exception& error) {
      Problem(entry.path + " does not load: " + error.what());
      return nullptr;
    }
  }

  // The manifest names the parts a unit of its kind has (none unknown) and lists at least one
  // file or name for each `required` part; each listed file is shipped, and one the content
  // database indexes loads.
  void CheckParts(const Names& fileParts, const Names& keyParts, const Names& required) {
    for (const auto& [part, files] : manifest_->Files()) {
      if (!fileParts.contains(part)) Problem("files." + part + " is not a part of a " + row_.kind);
      for (const std::string& file : files) {
        std::error_code error;
        const fs::path relative = fs::path(file).lexically_normal();
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
          Problem("files." + part + ": " + file + " lies outside the content folder");
        } else if (!fs::is_regular_file(ContentRoot() / relative, error)) {
          Problem("files." + part + ": " + file + " is not shipped");
        } else if (file.ends_with(".json") && !file.starts_with("Bundles/")) {
          if (const ContentEntry* entry = content_.FindByPath(file)) {
            Load(*entry);
          } else {
            Problem("files." + part + ": " + file + " is not indexed");
          }
        }
      }
    }
    for (const auto& [part, keys] : manifest_->Keys()) {
      if (!keyParts.contains(part)) Problem("keys." + part + " is not a part of a " + row_.kind);
    }
    for (const std::string& part : required) {
      if (manifest_->FilesOf(part).empty() && manifest_->KeysOf(part).empty()) Problem(part + " is not listed");
    }
  }

  // The manifest lists exactly what the content holds for the part.
  void Same(const std::string& part, const std::vector<std::string>& listed, const Names& found) {
    const Names listedSet(listed.begin(), listed.end());
    if (listedSet != found) Problem(part + " lists " + Describe(listedSet) + ", the content has " + Describe(found));
  }
  void SameFiles(const std::string& part, const Names& found) { Same("files." + part, manifest_->FilesOf(part), found); }
  void SameKeys(const std::string& part, const Names& found) { Same("keys." + part, manifest_->KeysOf(part), found); }

  // The file an address names, or a problem and a placeholder that matches no listed file.
  std::string PathOf(const std::string& address, const std::string& from) {
    if (const ContentEntry* entry = content_.FindByAddress(address)) return entry->path;
    Problem(from + " names '" + address + "', which is not shipped");
    return "(missing " + address + ")";
  }

  std::vector<const ContentEntry*> EntriesWhere(const std::function<bool(const ContentEntry&)>& keep) const {
    std::vector<const ContentEntry*> found;
    for (const ContentEntry& entry : content_.Entries()) {
      if (keep(entry)) found.push_back(&entry);
    }
    return found;
  }
  static Names PathsOf(const std::vector<const ContentEntry*>& entries) {
    Names paths;
    for (const ContentEntry* entry : entries) paths.insert(entry->path);
    return paths;
  }

  // Each "Table/entry" key has a text (or an asset) in every shipped language, and its table's
  // shared data lists the entry.
  void CheckTranslations(const std::string& part) {
    const auto settings = EntriesWhere([](const ContentEntry& e) { return e.type == "LocalizationConfig"; });
    if (settings.size() != 1) {
      Problem("the content needs one localisation settings file, it has " + std::to_string(settings.size()));
      return;
    }
    const json& config = *settings.front()->json;
    const std::string tableLabel = Text(config, "tableLabel");
    for (const std::string& key : manifest_->KeysOf(part)) {
      const size_t slash = key.find('/');
      if (slash == std::string::npos) {
        Problem("keys." + part + ": '" + key + "' is not Table/entry");
        continue;
      }
      const std::string table = key.substr(0, slash);
      const std::string name = key.substr(slash + 1);
      const auto shared = EntriesWhere([&](const ContentEntry& e) {
        if (e.type != "SharedTableData" || Text(*e.json, "collection") != table) return false;
        const json& keys = Items(*e.json, "keys");
        return std::find(keys.begin(), keys.end(), json(name)) != keys.end();
      });
      if (shared.empty()) Problem(key + ": the table's shared data does not list the entry");
      for (const json& locale : Items(config, "locales")) {
        const std::string code = Text(locale, "code");
        const auto tables = EntriesWhere([&](const ContentEntry& e) {
          return HasLabel(e, tableLabel) && Text(*e.json, "collection") == table && Text(*e.json, "locale") == code;
        });
        bool translated = false;
        for (const ContentEntry* entry : tables) {
          auto entries = entry->json->find("entries");
          if (entries == entry->json->end() || !entries->is_object()) continue;
          auto value = entries->find(name);
          translated = translated || (value != entries->end() && !value->is_null() &&
                                      !(value->is_string() && value->get<std::string>().empty()));
        }
        if (!translated) Problem(key + " has no translation in '" + code + "'");
      }
    }
  }

  Engine::ContentDatabase& content_;
  UnitRow row_;
  std::shared_ptr<ContentUnitManifest> manifest_;
};

void CheckCard(UnitCheck& check, Engine::ContentDatabase& content, const std::string& id) {
  using View::Inventory::CardInventoryScreenView;
  const bool playerCard = !CardInventoryScreenView::IsExcludedCardId(id);
  // A card without actions (a training target) lists none: the lists below match the tiers'.
  Names required = {"config", "portrait", "sprite", "picture", "boardView", "skeletonTemplate", "skeleton", "localization"};
  if (playerCard) required.insert({"creditSprite", "gachaEntry"});
  check.CheckParts({"config", "combatActions", "abilities", "abilityViews", "portrait", "sprite", "picture", "boardView",
                    "skeletonTemplate", "skeleton", "creditSprite", "gachaEntry"},
                   {"localization"}, required);

  const auto configs = check.EntriesWhere([&](const ContentEntry& e) { return e.type == "UnitCardConfig" && Text(*e.json, "id") == id; });
  check.SameFiles("config", UnitCheck::PathsOf(configs));
  if (configs.size() != 1) return;
  const ContentEntry& configEntry = *configs.front();
  if (!HasLabel(configEntry, ::Constants::GameConstants::Cards::UnitCardConfigSOLabelKey)) {
    check.Problem(configEntry.path + " lacks the label the card service loads cards by");
  }
  auto config = std::dynamic_pointer_cast<UnitCardConfig>(check.Load(configEntry));
  if (!config) return;

  // The tiers' combat actions and abilities, and the abilities' looks.
  Names actions, abilities, views;
  for (const json& tier : Items(*configEntry.json, "unitTierArgs")) {
    for (const json& args : Items(tier, "combatActionArgs")) {
      actions.insert(check.PathOf(RefOf(args, "combatActionConfig"), configEntry.path));
      abilities.insert(check.PathOf(RefOf(args, "abilityConfig"), configEntry.path));
    }
  }
  for (const std::string& ability : abilities) {
    if (const ContentEntry* entry = content.FindByPath(ability)) {
      if (std::string view = RefOf(*entry->json, "viewMetadata"); !view.empty()) views.insert(check.PathOf(view, ability));
    }
  }
  check.SameFiles("combatActions", actions);
  check.SameFiles("abilities", abilities);
  check.SameFiles("abilityViews", views);

  // The card face's portrait: its sprite and the picture the sprite draws.
  const auto portraits = check.EntriesWhere([&](const ContentEntry& e) {
    return HasLabel(e, UnitCardViewService::UnitCardPortraitSpriteLabel) && Text(*e.json, "Id") == id;
  });
  check.SameFiles("portrait", UnitCheck::PathsOf(portraits));
  Names sprites, pictures;
  for (const ContentEntry* portrait : portraits) {
    const std::string sprite = check.PathOf(Text(*portrait->json, "Tier0SpriteReference"), portrait->path);
    sprites.insert(sprite);
    if (const ContentEntry* entry = content.FindByPath(sprite)) {
      pictures.insert((fs::path(sprite).parent_path() / Text(*entry->json, "image")).lexically_normal().generic_string());
    }
  }
  check.SameFiles("sprite", sprites);
  check.SameFiles("picture", pictures);

  // The board unit's look: its metadata, skeleton template and skeleton, which has a skin per
  // merge tier and draws the card's picture.
  const auto boardViews = check.EntriesWhere([&](const ContentEntry& e) {
    return HasLabel(e, View::Units::BoardUnitViewService::BoardUnitViewMetadataLabel) && Text(*e.json, "Id") == id;
  });
  check.SameFiles("boardView", UnitCheck::PathsOf(boardViews));
  Names skeletonTemplates, skeletons;
  for (const ContentEntry* view : boardViews) {
    skeletonTemplates.insert(check.PathOf(Text(*view->json, "SkeletonTemplateReference"), view->path));
    check.PathOf(Text(*view->json, "EventEmitterTemplateReference"), view->path);
  }
  for (const std::string& templatePath : skeletonTemplates) {
    const ContentEntry* entry = content.FindByPath(templatePath);
    if (!entry) continue;
    auto root = entry->json->find("root");
    if (root == entry->json->end()) continue;
    ShippedFile tree;
    tree.AddTree(*root, "", content);
    for (const auto& [object, animation] : tree.Components("SkeletonAnimation")) {
      skeletons.insert(check.PathOf(Text(*animation, "skeletonData"), templatePath));
    }
  }
  check.SameFiles("skeletonTemplate", skeletonTemplates);
  check.SameFiles("skeleton", skeletons);
  for (const std::string& skeleton : skeletons) {
    const ContentEntry* entry = content.FindByPath(skeleton);
    if (!entry) continue;
    Names skins, drawn;
    for (const json& skin : Items(*entry->json, "skins")) {
      skins.insert(Text(skin, "name"));
      for (const json& attachment : Items(skin, "attachments")) drawn.insert(Text(attachment, "sprite"));
    }
    for (int tier = 0; tier < static_cast<int>(config->UnitTierArgs().size()); ++tier) {
      const std::string skin = Engine::Format(View::Units::BoardUnitSkeletonAnimator::UnitTierFormat, tier);
      if (!skins.contains(skin)) check.Problem(skeleton + " has no skin " + skin + " for merge tier " + std::to_string(tier));
    }
    for (const ContentEntry* portrait : portraits) {
      const std::string picture = Text(*portrait->json, "Tier0SpriteReference");
      if (!drawn.contains(picture)) check.Problem(skeleton + " does not draw the card's picture " + picture);
    }
  }

  // A card the player can own: the icon of its copies as a credit, its entry in the gacha.
  const std::string creditName = std::string(ICardService::UnitCardCreditPrefix) + id;
  const auto creditSprites = check.EntriesWhere([&](const ContentEntry& e) {
    return HasLabel(e, View::Credits::CreditsViewService::CreditSpriteAddressableLabel) && Text(*e.json, "Id") == creditName;
  });
  for (const ContentEntry* entry : creditSprites) check.PathOf(Text(*entry->json, "SpriteReference"), entry->path);
  check.SameFiles("creditSprite", UnitCheck::PathsOf(creditSprites));
  check.SameFiles("gachaEntry", UnitCheck::PathsOf(check.EntriesWhere([&](const ContentEntry& e) {
    return e.type == "UnitCardGachaResultEntry" && Text(*e.json, "relatedCardConfig") == configEntry.address;
  })));

  // The texts its card face asks for: its tags and, for a card the player can own, its description.
  const std::string table = View::Inventory::InfoCardView::DescriptionTable;
  Names keys = {table + "/" + TagKey(RarityView::RarityLocalizationFormat, config->Rarity()),
                table + "/" + TagKey(FactionView::FactionNameLocalizationFormat, config->Faction()),
                table + "/" + TagKey(UnitRoleView::RoleNameLocalizationFormat, config->Role())};
  if (playerCard) keys.insert(table + "/" + Engine::Format(View::Inventory::InfoCardView::DescriptionLocalizationFormat, id));
  check.SameKeys("localization", keys);
  check.CheckTranslations("localization");
}

void CheckStage(UnitCheck& check, Engine::ContentDatabase& content, const std::string& id) {
  const Names parts = {"config", "enemyDeck", "encounters", "roomTemplates", "roomProfile"};
  Names required = parts;
  required.insert({"rewards", "screen"});
  Names fileParts = parts;
  fileParts.insert("chapter");
  check.CheckParts(fileParts, {"rewards", "screen"}, required);

  const auto configs = check.EntriesWhere([&](const ContentEntry& e) { return e.type == "StageConfig" && Text(*e.json, "id") == id; });
  check.SameFiles("config", UnitCheck::PathsOf(configs));
  if (configs.size() != 1) return;
  const ContentEntry& configEntry = *configs.front();
  // The stage service lists stages by label; the first-time stage is loaded by its address.
  if (!HasLabel(configEntry, ::Constants::GameConstants::Stage::StageConfigSOLabelKey) &&
      configEntry.address != ::Constants::GameConstants::Stage::FtueStageConfigSoKey) {
    check.Problem(configEntry.path + " has neither the label the stage service lists stages by nor the first-time stage's address");
  }
  auto stage = std::dynamic_pointer_cast<StageConfig>(check.Load(configEntry));
  if (!stage) return;

  // Its enemies: the deck, each card of which is a shipped card (complete by its own row).
  const std::string deckAddress = RefOf(*configEntry.json, "cardDeckConfig");
  const std::string deck = check.PathOf(deckAddress, configEntry.path);
  check.SameFiles("enemyDeck", {deck});
  size_t enemies = 0;
  if (const ContentEntry* entry = content.FindByPath(deck)) {
    auto enemyDeck = entry->json->find("enemyCardDeck");
    for (const json& enemy : ItemsOf(enemyDeck == entry->json->end() ? nullptr : &*enemyDeck, "enemyCardConfigs")) {
      const ContentEntry* card = content.FindByAddress(RefOf(enemy, "cardConfig"));
      if (!card || card->type != "UnitCardConfig") check.Problem(deck + " names an enemy that is not a shipped card");
      ++enemies;
    }
  }
  if (enemies == 0) check.Problem(deck + " has no enemies");
  check.SameFiles("roomProfile", {check.PathOf(RoomProfileAddress(static_cast<int>(enemies), stage->ProfileId()), configEntry.path)});

  // Its rooms.
  Names encounters, roomTemplates;
  for (const json& room : Items(*configEntry.json, "rooms")) {
    encounters.insert(check.PathOf(RefOf(room, "encounter"), configEntry.path));
    for (const char* field : {"notInteractableVisuals", "unitInteractableConfig"}) {
      roomTemplates.insert(check.PathOf(RefOf(room, field), configEntry.path));
    }
  }
  if (encounters.empty()) check.Problem(configEntry.path + " has no rooms");
  check.SameFiles("encounters", encounters);
  check.SameFiles("roomTemplates", roomTemplates);

  // The chapters that list it, by its id and address.
  check.SameFiles("chapter", UnitCheck::PathsOf(check.EntriesWhere([&](const ContentEntry& e) {
    if (e.type != "ChapterConfig") return false;
    const json& refs = Items(*e.json, "stageConfigsAssetRefs");
    return std::any_of(refs.begin(), refs.end(), [&](const json& ref) {
      return Text(ref, "id") == id && Text(ref, "address") == configEntry.address;
    });
  })));

  // Its rewards in the shipped remote-configuration defaults, each credit one the reward views
  // have an icon for.
  check.SameKeys("rewards", {id});
  StageRewardsRemoteConfigs rewards;
  try {
    rewards = json::parse(BrannicGames::Firebase::ConfigDefaults::GetDefaultValues().at(StageRewardsRemoteConfigs::Key))
                  .get<StageRewardsRemoteConfigs>();
  } catch (const std::exception& error) {
    check.Problem(std::string("the shipped stage rewards do not read: ") + error.what());
  }
  auto pack = rewards.StageIdToRewardPackConfigsDict.find(id);
  if (pack == rewards.StageIdToRewardPackConfigsDict.end()) {
    check.Problem("the shipped stage rewards have no pack for " + id);
  } else {
    const std::pair<const char*, std::shared_ptr<const Reward>> kinds[] = {{"chest", pack->second.StageChestReward},
                                                                           {"recurring", pack->second.RecurringStageReward}};
    for (const auto& [kind, reward] : kinds) {
      if (!reward || reward->CreditsToAdd().empty()) {
        check.Problem(id + " has no " + kind + " reward");
        continue;
      }
      for (const auto& credit : reward->CreditsToAdd()) {
        const auto icons = check.EntriesWhere([&](const ContentEntry& e) {
          return HasLabel(e, View::Credits::CreditsViewService::CreditSpriteAddressableLabel) && Text(*e.json, "Id") == credit.Name();
        });
        if (icons.empty()) check.Problem(id + "'s " + kind + " reward gives " + credit.Name() + ", which has no icon");
      }
    }
  }

  // The screen a stage is played on, a shipped screen (complete by its own row).
  check.SameKeys("screen", {View::HUB::StageSelectionButtonView::BattleScreen});
}

// What a screen's scenes reach: the templates they (or templates they reach) instance or name,
// and the text keys of their localised labels and fonts.
void ReachFrom(const json& value, Engine::ContentDatabase& content, Names& templates, Names& keys) {
  if (value.is_object()) {
    if (Text(value, "$type") == "LocalizeText") {
      for (const char* field : {"key", "font"}) {
        auto reference = value.find(field);
        if (reference != value.end() && reference->is_object() && !Text(*reference, "entry").empty()) {
          keys.insert(Text(*reference, "table") + "/" + Text(*reference, "entry"));
        }
      }
    }
    for (const char* member : {"$template", "$ref"}) {
      const ContentEntry* entry = content.FindByAddress(Text(value, member));
      if (entry && entry->type == "ObjectTemplate" && templates.insert(entry->path).second) {
        ReachFrom(*entry->json, content, templates, keys);
      }
    }
    for (const auto& item : value) ReachFrom(item, content, templates, keys);
  } else if (value.is_array()) {
    for (const auto& item : value) ReachFrom(item, content, templates, keys);
  }
}

void CheckScreen(UnitCheck& check, Engine::ContentDatabase& content, const std::string& id) {
  check.CheckParts({"config", "scenes", "bundles", "templates"}, {"localization"}, {"config", "scenes", "bundles"});
  const std::string bundlesFolder = "Bundles/Android/";

  // Its configuration in the screen-flow bundle, which lists it.
  const std::string configsFolder = bundlesFolder + kScreenConfigsBundle + "/";
  Names configs;
  std::error_code error;
  for (const auto& file : fs::directory_iterator(ContentRoot() / configsFolder, error)) {
    auto config = ReadJson(file.path());
    if (config && Text(*config, "$type") == "StackableScreenConfig" && Text(*config, "ScreenName") == id) {
      configs.insert(configsFolder + file.path().filename().string());
    }
  }
  check.SameFiles("config", configs);
  auto configsManifest = ReadJson(ContentRoot() / configsFolder / "manifest.json");
  for (const std::string& config : configs) {
    const json& listed = ItemsOf(configsManifest ? &*configsManifest : nullptr, "assets");
    if (std::find(listed.begin(), listed.end(), json(fs::path(config).filename().string())) == listed.end()) {
      check.Problem(config + " is not listed in its bundle's manifest");
    }
  }
  std::shared_ptr<BrannicGames::ScreenFlow::StackableScreenConfig> config;
  try {
    auto bundle = content.LoadBundle(kScreenConfigsBundle);
    config = bundle ? bundle->LoadAsset<BrannicGames::ScreenFlow::StackableScreenConfig>(id) : nullptr;
  } catch (const std::exception& failure) {
    check.Problem(std::string("the screen-flow bundle does not load: ") + failure.what());
  }
  if (!config) {
    check.Problem("the screen flow finds no configuration " + id);
    return;
  }

  // Its scenes, found as the scene manager finds them (one outside the bundles first), in bundles
  // the bundle manifest lists.
  std::vector<std::string> allBundles;
  try {
    auto manifestBundle = content.LoadBundle(BrannicGames::AssetBundleSimplified::BundleResourcesProvider::BUNDLE_MANIFEST_NAME);
    auto manifest = manifestBundle->LoadAsset<Engine::AssetBundleManifest>(
        BrannicGames::AssetBundleSimplified::BundleResourcesProvider::MANIFEST_ASSET_NAME);
    if (manifest) allBundles = manifest->GetAllAssetBundles();
  } catch (const std::exception& failure) {
    check.Problem(std::string("the bundle manifest does not load: ") + failure.what());
  }
  Names scenes, bundles, templates, keys;
  for (const auto& scene : config->Scenes) {
    if (std::find(allBundles.begin(), allBundles.end(), scene.BundleName) == allBundles.end()) {
      check.Problem(scene.BundleName + " is not in the bundle manifest");
    }
    bundles.insert(bundlesFolder + scene.BundleName + "/manifest.json");
    const auto outside = check.EntriesWhere([&](const ContentEntry& e) {
      return e.type == "Scene" && e.name == scene.SceneName && !e.path.starts_with("Resources/");
    });
    if (!outside.empty()) {
      scenes.insert(outside.back()->path);
      if (check.Load(*outside.back())) ReachFrom(*outside.back()->json, content, templates, keys);
      continue;
    }
    const std::string folder = bundlesFolder + scene.BundleName + "/";
    auto bundleManifest = ReadJson(ContentRoot() / folder / "manifest.json");
    bool found = false;
    for (const json& asset : ItemsOf(bundleManifest ? &*bundleManifest : nullptr, "assets")) {
      if (!asset.is_string()) continue;
      auto file = ReadJson(ContentRoot() / folder / asset.get<std::string>());
      const std::string stem = fs::path(asset.get<std::string>()).stem().string();
      if (!file || Text(*file, "$type") != "Scene") continue;
      // A scene without a name is named by its file, as the content database names it.
      if ((file->contains("name") ? Text(*file, "name") : stem) != scene.SceneName) continue;
      found = true;
      scenes.insert(folder + asset.get<std::string>());
      ReachFrom(*file, content, templates, keys);
    }
    try {
      auto bundle = content.LoadBundle(scene.BundleName);
      if (!found || !bundle || !bundle->LoadAsset<Engine::SceneAsset>(scene.SceneName)) {
        check.Problem("no scene " + scene.SceneName + " in bundle " + scene.BundleName);
      }
    } catch (const std::exception& failure) {
      check.Problem("the scene " + scene.SceneName + " of bundle " + scene.BundleName + " does not load: " + failure.what());
    }
  }
  check.SameFiles("scenes", scenes);
  check.SameFiles("bundles", bundles);
  check.SameFiles("templates", templates);
  check.SameKeys("localization", keys);
  check.CheckTranslations("localization");
}

class ContentUnits : public ::testing::TestWithParam<UnitRow> {
 protected:
  static void SetUpTestSuite() { host_ = new EngineHost(); }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  static inline EngineHost* host_ = nullptr;
};

TEST_P(ContentUnits, TheUnitIsCompleteAsItsManifestListsIt) {
  const UnitRow& row = GetParam();
  Engine::ContentDatabase& content = host_->Content();
  UnitCheck check(content, row);
  if (check.FindManifest()) {
    if (row.kind == "Card") {
      CheckCard(check, content, row.id);
    } else if (row.kind == "Stage") {
      CheckStage(check, content, row.id);
    } else if (row.kind == "Screen") {
      CheckScreen(check, content, row.id);
    } else {
      check.Problem("'" + row.kind + "' is not a kind of unit (Card, Stage, Screen)");
    }
  }
  EXPECT_THAT(check.problems, ::testing::IsEmpty()) << row.kind << " " << row.id;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentUnits, ::testing::ValuesIn(UnitRows()), UnitRowName);

}  // namespace
}  // namespace Vantorel::Testing
