#pragma once
// Builds the JSON of animated figure templates (a root with a
// SkeletonAnimation or Animator and one child per drawn part) and of their
// clips, in the engine's template format. World figures use SpriteRenderer
// parts placed in world units; interface figures use Image parts placed in
// canvas units. Clips are collected per part path and channel.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace art {

using nlohmann::json;

struct Key {
  double time = 0, value = 0;
  const char* ease = nullptr;  // "InOutSine", ...; null for linear
};

class ClipBuilder {
 public:
  ClipBuilder(std::string name, double duration) : name_(std::move(name)), duration_(duration) {}
  // Adds keys for one channel ("positionY", "scaleX", "alpha", ...) of the part at `path`.
  ClipBuilder& Channel(const std::string& path, const std::string& channel, const std::vector<Key>& keys);
  // Sprite swaps of the part: [[time, "bundle/asset"], ...].
  ClipBuilder& Sprites(const std::string& path, const std::vector<std::pair<double, std::string>>& keys);
  json Build() const;

 private:
  std::string name_;
  double duration_;
  std::map<std::string, json> tracks_;
};

// A world part: a child with a SpriteRenderer of `sprite` ("bundle/asset") at a local position and scale.
json SpritePart(const std::string& name, const std::string& sprite, double x, double y, double scale,
                int sortingOrder, const std::string& sortingLayer = "Object");
// An interface part: a child with an Image of `sprite`, `width` x `height` canvas units, whose pivot
// (0..1) sits on the parent's centre offset by (x, y).
json ImagePart(const std::string& name, const std::string& sprite, double width, double height, double pivotX,
               double pivotY, double x, double y);
// The root of a world figure with a SkeletonAnimation playing `starting` in a loop.
json WorldFigure(const std::string& name, const std::vector<json>& parts, const std::vector<json>& clips,
                 const std::string& starting, const std::string& sortingLayer = "Object");
// The root of an interface figure (a rect of the given size) with a SkeletonAnimation.
json InterfaceFigure(const std::string& name, double width, double height, const std::vector<json>& parts,
                     const std::vector<json>& clips, const std::string& starting);

}  // namespace art
