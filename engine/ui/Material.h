#pragma once
// How a graphic's picture is coloured when drawn. The default draws the
// texels tinted by the graphic's colour; a single-colour material draws
// only the picture's shape (its alpha) in the material's colour times the
// graphic's, which is how locked items show as grey or black silhouettes.
// Materials are shared and never change once made.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::UI {

class Material {
 public:
  Material(std::string name, TextureVariant variant, Color color)
      : name_(std::move(name)), variant_(variant), color_(color) {}

  // A silhouette material of one colour.
  static std::shared_ptr<const Material> CreateSingleColor(std::string name, Color color) {
    return std::make_shared<const Material>(std::move(name), TextureVariant::Silhouette, color);
  }

  const std::string& name() const { return name_; }
  TextureVariant variant() const { return variant_; }
  Color color() const { return color_; }

 private:
  std::string name_;
  TextureVariant variant_;
  Color color_;
};

}  // namespace engine::UI
