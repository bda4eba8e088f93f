#pragma once
// What the drawing layer visits each draw: the renderers and cameras that are
// enabled in active objects, in the order they were enabled. Components list
// and unlist themselves as they are enabled, disabled and destroyed, so the
// render system never walks the whole scene. Also hands out the submission
// stamps that break ties between renderers and sorting groups.

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;

class RenderRegistry {
 public:
  static void Add(Renderer* renderer);
  static void Remove(Renderer* renderer);
  static void Add(Camera* camera);
  static void Remove(Camera* camera);
  static const std::vector<Renderer*>& renderers() { return renderers_; }
  static const std::vector<Camera*>& cameras() { return cameras_; }
  static std::uint64_t NextStamp() { return ++stamp_; }

 private:
  static inline std::vector<Renderer*> renderers_;
  static inline std::vector<Camera*> cameras_;
  static inline std::uint64_t stamp_ = 0;
};

}  // namespace engine
