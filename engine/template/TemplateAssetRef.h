#pragma once
// A sprite, font or other asset named by a template: the bundle that holds it
// and the asset's name inside it. Written {"bundle": "ui", "asset": "panel"}
// or "ui/panel"; null in a template means "none" (clears the field).

#include <string>

namespace engine {

struct TemplateAssetRef {
  std::string bundle;
  std::string asset;
  bool none = false;  // written as null

  std::string ToString() const { return none ? std::string("null") : bundle + "/" + asset; }
  friend bool operator==(const TemplateAssetRef&, const TemplateAssetRef&) = default;
};

}  // namespace engine
