/*
 * Reads what a popup shows from its asset's fields; labels are kept as stored, with no translation
 * at this point.
 */
#include "presentation/screen_flow/UIPopupInfo.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UIPopupInfo::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("PopupSceneAddressKey", PopupSceneAddressKey);
  fields.Read("LocalizedLabels", LocalizedLabels);
  fields.Read("Labels", Labels);
  fields.Read("Images", Images);
  fields.Read("OnClickEvents", OnClickEvents);
}

}  // namespace Vantorel
