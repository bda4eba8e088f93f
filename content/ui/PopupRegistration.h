#pragma once
// The one registration of a popup class, written in the popup's own source
// file next to its class:
//
//   POPUP_REGISTRATION(PopupOffline, Offline) {
//     return {engine::TemplateFields::Bind("ButtonX", &PopupOffline::ButtonX), ...};
//   }
//
// It ties the class to its row of eUIList.h (checked when it compiles: the
// row of that member must name this class) and gives the template fields the
// popup's template may set. The body returns those fields. The game calls
// the registration at start-up through its list of popup classes
// (game/boot/GamePopups.h), one line per class; a line without its
// registration does not link.

#include <vector>

#include "content/ui/aUIAttribute.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateRegistry.h"

#define POPUP_REGISTRATION(Class, Member)                                                   \
  static_assert(aUIAttribute::GetClassType(eUI::Member) == #Class,                          \
                "eUIList.h: the row of eUI::" #Member " names another class than " #Class); \
  static std::vector<engine::TemplateField> Class##TemplateFields();                        \
  void RegisterPopup##Class();                                                              \
  void RegisterPopup##Class() {                                                             \
    engine::TemplateRegistry::Register<Class>(#Class, Class##TemplateFields());             \
  }                                                                                         \
  static std::vector<engine::TemplateField> Class##TemplateFields()
