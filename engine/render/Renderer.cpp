#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

// A world torn down at once destroys its objects without disabling them first.
Renderer::~Renderer() { RenderRegistry::Remove(this); }

void Renderer::OnEnable() {
  stamp_ = RenderRegistry::NextStamp();
  RenderRegistry::Add(this);
}

void Renderer::OnDisable() { RenderRegistry::Remove(this); }

}  // namespace engine
