#pragma once
// Another object of the same template named by a field: its child path from
// the template's root ("Frame/wrench", "." for the root itself) and the
// object it names, found when the template was read. The object is only
// looked up after the whole tree is built, so a field may name an object
// that comes later in the file. null in a template means "none".

#include <string>

namespace engine {

struct TemplateObjectRef {
  int node = -1;  // index into the template's objects; -1 for none
  std::string path;
};

}  // namespace engine
