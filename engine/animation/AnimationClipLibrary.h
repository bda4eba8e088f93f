#pragma once
// The clips of one animated figure, by name, as content defines them. The
// library checks its clips once when made (keys put in time order, keys
// that are not numbers dropped, a second clip of the same name replacing
// the first, each with a log line) and never changes afterwards, so the
// instances of a template can share one library.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationClipLibrary {
 public:
  AnimationClipLibrary() = default;
  // `owner` names the figure in log lines.
  explicit AnimationClipLibrary(std::vector<AnimationClip> clips, std::string_view owner = "");

  // The clip of that name, or nullptr.
  const AnimationClip* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> names() const;
  int size() const { return static_cast<int>(clips_.size()); }

 private:
  std::map<std::string, AnimationClip, std::less<>> clips_;
};

}  // namespace engine
