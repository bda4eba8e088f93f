#pragma once
// What each popup identity stands for: the class of its popup script and the
// name of its template in the ui bundle. The station finds a popup's member
// by its class and builds it from the template name. None carries nothing.

#include <string_view>

#include "content/ui/eUI.h"

class aUIAttribute {
 public:
  // The popup's class name ("PopupNewCat"); "" for None or a value that is no member.
  static std::string_view GetClassType(eUI ui);
  // The popup's template name ("PopupNewCat"); "" for None or a value that is no member.
  static std::string_view GetFileName(eUI ui);
  // The first member in value order whose class is className; None when no member has it.
  static eUI FindByClass(std::string_view className);
};
