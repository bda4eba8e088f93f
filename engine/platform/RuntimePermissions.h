#pragma once
// The platform's runtime permissions: whether a set of named permissions is
// granted, and one request for several at once, answered granted, denied, or
// denied for good ("don't ask again"). The answer may come at once or later,
// but always on the main thread.
//
// The desktop has no runtime permissions: everything counts as granted and a
// request is answered Granted at once. A phone binding, a tool or a test
// replaces the backend; Scripted() gives one that answers every request the
// way it is told and records what was asked. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class RuntimePermissions {
 public:
  enum class Answer { Granted, Denied, DeniedDontAskAgain };
  using Names = std::vector<std::string>;
  using OnAnswer = Delegate<void(Answer)>;

  // What a platform offers; an empty member behaves as the desktop does.
  struct Backend {
    Delegate<bool(const Names&)> AllGranted;
    Delegate<void(const Names&, OnAnswer)> Request;
  };

  // What a scripted backend answers and what it was asked.
  struct Script {
    // Whether the permissions count as granted before any request.
    bool grantedBefore = false;
    // The answer to every request; a Granted answer also makes AllGranted true from then on.
    Answer answer = Answer::Granted;
    // The names of each request, in order.
    std::vector<Names> requests;
  };

  RuntimePermissions() = delete;

  // True when every named permission is granted (an empty list is).
  static bool AllGranted(const Names& names);
  // Asks for the named permissions; `onAnswer` runs once with the answer (at once for an empty list).
  static void Request(const Names& names, OnAnswer onAnswer);

  static void SetBackend(Backend backend);
  // Back to the desktop: all granted.
  static void Reset();
  // A backend driven by `script`, which the caller keeps to change the answer or read the requests.
  static Backend Scripted(std::shared_ptr<Script> script);

 private:
  static inline Backend backend_;
};

}  // namespace engine
