/*
 * Forwards permission queries to a replaceable backend and answers as granted wherever the backend
 * has no function or the list is empty. The scripted backend keeps its state in a shared script
 * that both of its functions use.
 */
#include "engine/platform/RuntimePermissions.h"

#include <utility>

#include "engine/core/Console.h"

namespace engine {

bool RuntimePermissions::AllGranted(const Names& names) {
  if (names.empty() || !backend_.AllGranted) return true;
  return backend_.AllGranted(names);
}

void RuntimePermissions::Request(const Names& names, OnAnswer onAnswer) {
  if (names.empty() || !backend_.Request) {
    if (onAnswer) onAnswer(Answer::Granted);
    return;
  }
  backend_.Request(names, std::move(onAnswer));
}

void RuntimePermissions::SetBackend(Backend backend) { backend_ = std::move(backend); }

void RuntimePermissions::Reset() { backend_ = Backend{}; }

RuntimePermissions::Backend RuntimePermissions::Scripted(std::shared_ptr<Script> script) {
  if (!script) {
    Console::LogWarning("RuntimePermissions: a scripted backend without a script grants everything");
    return Backend{};
  }
  Backend backend;
  // Each lambda holds a share of the script, so it lives as long as the backend. Its fields are
  // read at call time, so later changes take effect at once.
  backend.AllGranted = [script](const Names&) { return script->grantedBefore; };
  backend.Request = [script](const Names& names, const OnAnswer& onAnswer) {
    script->requests.push_back(names);
    // Updated before the callback runs, so a callback that checks the script already sees the
    // grant. A denial leaves the flag as it was.
    if (script->answer == Answer::Granted) script->grantedBefore = true;
    if (onAnswer) onAnswer(script->answer);
  };
  return backend;
}

}  // namespace engine
