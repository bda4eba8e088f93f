#pragma once
// Registers the interface components with the template registry: canvases
// and their scaler and groups, images and texts, the controls (with their
// colour tint states and the objects they drive, by path), masks and the
// layout components. Field names are the components' property names.

namespace engine {

class UITemplateComponents {
 public:
  static void Register();
};

}  // namespace engine
