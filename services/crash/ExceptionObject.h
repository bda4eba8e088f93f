#pragma once
// ExceptionObject: what the crash reporter knows about one failure: the
// exception's type, its message and the frames it passed through. C++
// exceptions carry no call stack, so a failure the engine caught at a frame
// boundary gets one frame, the component and the hook it failed in, with the
// scene object as the frame's argument:
//   CatMono.Update (GameObject Cat_3)

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ExceptionReport.h"

struct ExceptionObject {
  struct Parameter {
    std::string type;
    std::string name;
  };
  struct Frame {
    std::string declaringType;  // short name
    std::string method;
    std::vector<Parameter> parameters;
    std::string fileName;  // "" when unknown
    int line = 0;
  };

  std::string typeName;  // short name: "out_of_range", "Exception"
  std::string message;
  std::vector<Frame> frames;

  // The name a type has without its namespaces or template arguments
  // ("std::out_of_range" -> "out_of_range", "ns::Box<int>" -> "Box").
  static std::string ShortTypeName(std::string_view typeName);

  // A thrown value; a std::exception gives its type and what(), anything
  // else the type "Exception" and the message "unknown exception".
  // Nothing (an empty typeName) for an empty pointer.
  static ExceptionObject FromPointer(const std::exception_ptr& e);
  // A failure the engine caught. Called while the engine is still handling
  // it, the exception itself gives the type; otherwise the type is "Exception".
  static ExceptionObject FromCaught(const engine::CaughtException& failure);
};
