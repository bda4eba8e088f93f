/*
 * Turns plain values into the JSON of animated figures. Keys are collected per part path in a
 * ClipBuilder, and Build makes one clip object of them; SpritePart and ImagePart make the
 * children, and WorldFigure or InterfaceFigure wraps parts and finished clips in a root. Tracks
 * refer to parts by path, so the paths given to a builder have to agree with the part names; the
 * functions here do not compare them.
 */
#include "tools/art_gen/FigureJson.h"

#include <cmath>

namespace art {

namespace {
// Three decimals keep the files small and the output identical from run to run.
double Round(double v) { return std::round(v * 1000) / 1000; }
}  // namespace

ClipBuilder& ClipBuilder::Channel(const std::string& path, const std::string& channel,
                                  const std::vector<Key>& keys) {
  // The first use of a path creates its track and later calls reuse it, so the channels and sprite
  // swaps of one part end up in one object. Giving the same channel twice replaces the earlier
  // keys instead of adding to them.
  json& track = tracks_[path];
  track["path"] = path;
  json list = json::array();
  for (const Key& k : keys) {
    json key = json::array({Round(k.time), Round(k.value)});
    // A linear key has two elements and an eased one three, as in [0.5, 1.3, "OutQuad"].
    if (k.ease) key.push_back(k.ease);
    list.push_back(std::move(key));
  }
  track[channel] = std::move(list);
  return *this;
}

ClipBuilder& ClipBuilder::Sprites(const std::string& path,
                                  const std::vector<std::pair<double, std::string>>& keys) {
  json& track = tracks_[path];
  track["path"] = path;
  json list = json::array();
  for (const auto& [time, sprite] : keys) list.push_back(json::array({Round(time), sprite}));
  track["sprites"] = std::move(list);
  return *this;
}

json ClipBuilder::Build() const {
  json tracks = json::array();
  // The map is sorted, so tracks come out by path and not in call order: "Bottom", "Shine", "Top".
  for (const auto& [path, track] : tracks_) tracks.push_back(track);
  // The duration is rounded like the key times, so a last key placed at the clip's end still
  // equals it: 1.2 - 0.4 is 0.7999999999999999 in doubles, and both become 0.8.
  return {{"name", name_}, {"duration", Round(duration_)}, {"tracks", std::move(tracks)}};
}

json SpritePart(const std::string& name, const std::string& sprite, double x, double y, double scale,
                int sortingOrder, const std::string& sortingLayer) {
  return {{"name", name},
          {"transform", {{"position", {Round(x), Round(y)}}, {"scale", {Round(scale), Round(scale)}}}},
          {"components", json::array({{{"type", "SpriteRenderer"},
                                       {"sprite", sprite},
                                       {"sortingLayerName", sortingLayer},
                                       {"sortingOrder", sortingOrder}}})}};
}

json ImagePart(const std::string& name, const std::string& sprite, double width, double height, double pivotX,
               double pivotY, double x, double y) {
  return {{"name", name},
          {"rect",
           {{"pivot", {Round(pivotX), Round(pivotY)}},
            {"anchoredPosition", {Round(x), Round(y)}},
            {"sizeDelta", {Round(width), Round(height)}}}},
          {"components", json::array({{{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}}})}};
}

json WorldFigure(const std::string& name, const std::vector<json>& parts, const std::vector<json>& clips,
                 const std::string& starting, const std::string& sortingLayer) {
  return {{"name", name},
          {"transform", {{"position", {0, 0}}}},
          {"components",
           json::array({{{"type", "SortingGroup"}, {"sortingLayerName", sortingLayer}, {"sortingOrder", 0}},
                        {{"type", "SkeletonAnimation"}, {"startingAnimation", starting}, {"clips", clips}}})},
          {"children", parts}};
}

// Unlike a world figure, the root has no SortingGroup and the image parts carry no sorting order,
// so the order of `parts` is the only order written.
json InterfaceFigure(const std::string& name, double width, double height, const std::vector<json>& parts,
                     const std::vector<json>& clips, const std::string& starting) {
  return {{"name", name},
          {"rect", {{"sizeDelta", {Round(width), Round(height)}}}},
          {"components",
           json::array({{{"type", "SkeletonAnimation"}, {"startingAnimation", starting}, {"clips", clips}}})},
          {"children", parts}};
}

}  // namespace art
