#pragma once
// Registers the figure players with the template registry: SkeletonAnimation
// (its clip library, starting clip, time scale, mirror) and Animator (its
// clip library and states). Clips are written in the template itself and
// read once, so every copy of a template shares one library; see
// TemplateFormat.md for the form of clips, keys and states.

namespace engine {

class AnimationTemplateComponents {
 public:
  static void Register();
};

}  // namespace engine
