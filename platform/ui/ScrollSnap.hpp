#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {

class FieldReader;
class GameObject;
class ObjectTemplate;
class ScrollRect;

// A horizontal list of panels, each as wide as the viewport, that always rests on one panel:
// the scroll rect on its object shows the current panel. It takes the content's children as
// its first panels when it starts, and goes to startingPanel. It arranges the content itself:
// the content is stretched to the viewport's height and as wide as all panels together. Going
// to a panel snaps at once. The content must be a child of the viewport.
//
//   {"$type": "ScrollSnap", "startingPanel": 1, "panelTemplate": {"$ref": "Ui/StagePanel"}}
class ScrollSnap final : public Behaviour {
 public:
  ScrollSnap() = default;

  int startingPanel() const { return startingPanel_; }
  void SetStartingPanel(int index) { startingPanel_ = index; }
  const std::shared_ptr<ObjectTemplate>& panelTemplate() const { return panelTemplate_; }
  void SetPanelTemplate(std::shared_ptr<ObjectTemplate> panelTemplate) { panelTemplate_ = std::move(panelTemplate); }

  int NumberOfPanels() const;
  int CurrentPanel() const { return currentPanel_; }
  // Null for an index out of range.
  GameObject* Panel(int index) const;

  // A new panel from the template (the given one, or panelTemplate) placed at `index` (0 to
  // NumberOfPanels()); the view stays on the panel it showed. std::out_of_range for another
  // index, std::logic_error without a template.
  GameObject* AddPanel(int index);
  GameObject* AddPanel(int index, const ObjectTemplate& panelTemplate);
  // Puts an existing object (moved under the content) into the list at `index`.
  GameObject* AddPanel(int index, GameObject* panel);

  // False (and no move) for an index out of range.
  bool GoToPanel(int index);
  // Stop at the last and the first panel.
  void GoToNextPanel();
  void GoToPreviousPanel();

  void Deserialize(const FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  void CollectPanels();
  void RequireInsertIndex(int index) const;
  void Arrange();
  void Snap();
  ScrollRect* Scroll() const;

  std::vector<Ref<GameObject>> panels_;
  std::shared_ptr<ObjectTemplate> panelTemplate_;
  int startingPanel_ = 0;
  int currentPanel_ = 0;
  bool collected_ = false;
};

}  // namespace Engine
