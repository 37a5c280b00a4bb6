// The shipped screens, popups and templates hold what their views need: each row names a
// component, a scene-set field with what it must point to, or a wired call, and looks
// for it in the file as the game loads it (screen scenes from their asset bundles, templates and
// scenes by address, through the content database, with template instances expanded). The
// components' own tests build their objects in code, so a scene that lacks a field, a component
// or a binding passes them and fails only here, or in the game.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/game_states/GameStateNames.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"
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

}  // namespace
}  // namespace Vantorel::Testing
