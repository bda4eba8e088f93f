#pragma once
// Shared helpers of the figure animation tests: a headless engine (45 frames
// per second) and a small figure "Cat" with a body (with a tail) and an eye,
// both drawn by sprite renderers, and a library of clips that move them.
//
//   "Idle" (1 s)    the body bobs: y 0 -> 1 -> 0 at 0, 0.5, 1 s
//   "Jump" (0.5 s)  the body slides x 0 -> 2 and the eye fades 1 -> 0
//   "Blink"         the eye swaps to the "shut" sprite at 0.2 s; lasts 0.4 s

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"

namespace animationtest {

inline std::shared_ptr<const engine::Sprite> TinySprite(const char* name) {
  std::vector<engine::Color32> pixels(4, engine::Color32{255, 255, 255, 255});
  return engine::Sprite::Create(name, engine::Image::FromPixels(2, 2, pixels, name));
}

inline engine::AnimationTrack Track(const char* path) { return {path, {}, {}, {}, {}, {}, {}, {}}; }

struct Figure {
  engine::GameObject* root = nullptr;
  engine::Transform* body = nullptr;
  engine::Transform* tail = nullptr;
  engine::SpriteRenderer* eye = nullptr;
  std::shared_ptr<const engine::Sprite> open, shut;
};

// A figure at the origin; the body rests at (0.3, 0) and the eye is opaque with the "open" sprite.
inline Figure MakeFigure(const char* name = "Cat") {
  Figure f;
  f.root = engine::GameObject::Create(name);
  auto* body = engine::GameObject::Create("Body", f.root->transform());
  body->AddComponent<engine::SpriteRenderer>();
  f.body = body->transform();
  f.body->SetLocalPosition({0.3f, 0, 0});
  f.tail = engine::GameObject::Create("Tail", f.body)->transform();
  f.tail->SetLocalPosition({1, 0, 0});
  auto* eye = engine::GameObject::Create("Eye", f.root->transform());
  f.eye = eye->AddComponent<engine::SpriteRenderer>();
  f.open = TinySprite("open");
  f.shut = TinySprite("shut");
  f.eye->SetSprite(f.open);
  return f;
}

inline std::shared_ptr<const engine::AnimationClipLibrary> Clips(const Figure& f) {
  engine::AnimationTrack bob = Track("Body");
  bob.positionY = {{0, 0}, {0.5f, 1}, {1, 0}};
  engine::AnimationTrack slide = Track("Body");
  slide.positionX = {{0, 0}, {0.5f, 2}};
  engine::AnimationTrack fade = Track("Eye");
  fade.alpha = {{0, 1}, {0.5f, 0}};
  engine::AnimationTrack blink = Track("Eye");
  blink.sprites = {{0, "open", f.open}, {0.2f, "shut", f.shut}};
  return std::make_shared<engine::AnimationClipLibrary>(
      std::vector<engine::AnimationClip>{
          {"Idle", 0, {bob}}, {"Jump", 0, {slide, fade}}, {"Blink", 0.4f, {blink}}},
      "Cat");
}

class AnimationFixture : public ::testing::Test {
 protected:
  void Frames(int count) { test::RunFrames(engine, count); }
  engine::Engine engine{test::HeadlessConfig()};
};

}  // namespace animationtest
