#include "engine/animation/AnimationPlayer.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
float AlphaOf(const GameObject& go) {
  if (const auto* r = go.GetComponent<SpriteRenderer>()) return r->color().a;
  if (const auto* g = go.GetComponent<UI::Graphic>()) return g->color().a;
  return 1;
}

void SetAlpha(GameObject& go, float alpha) {
  if (auto* r = go.GetComponent<SpriteRenderer>()) {
    Color c = r->color();
    c.a = alpha;
    r->SetColor(c);
  } else if (auto* g = go.GetComponent<UI::Graphic>()) {
    Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
  }
}

std::shared_ptr<const Sprite> SpriteOf(const GameObject& go) {
  if (const auto* r = go.GetComponent<SpriteRenderer>()) return r->sprite();
  if (const auto* i = go.GetComponent<UI::Image>()) return i->sprite();
  return nullptr;
}

void SetSprite(GameObject& go, std::shared_ptr<const Sprite> sprite) {
  if (auto* r = go.GetComponent<SpriteRenderer>())
    r->SetSprite(std::move(sprite));
  else if (auto* i = go.GetComponent<UI::Image>())
    i->SetSprite(std::move(sprite));
}
}  // namespace

void AnimationPlayer::Start(std::shared_ptr<const AnimationClip> clip, bool loop) {
  RestoreAll();
  clip_ = std::move(clip);
  loop_ = loop;
  time_ = 0;
  overshoot_ = 0;
  finished_ = false;
  Apply();
}

int AnimationPlayer::Advance(float seconds) {
  if (!clip_ || finished_ || !(seconds > 0)) return 0;
  const float length = clip_->length();
  time_ += seconds;
  int completions = 0;
  if (!loop_) {
    if (time_ >= length) {
      overshoot_ = time_ - length;
      time_ = length;
      finished_ = true;
      completions = 1;
    }
  } else if (length > 0 && time_ >= length) {
    const float laps = std::floor(time_ / length);
    time_ -= laps * length;
    completions = static_cast<int>(laps);
  } else if (length <= 0) {
    time_ = 0;  // a looping still pose never ends
  }
  Apply();
  return completions;
}

void AnimationPlayer::Stop() {
  RestoreAll();
  clip_.reset();
  time_ = 0;
  overshoot_ = 0;
  finished_ = false;
}

AnimationPlayer::Part* AnimationPlayer::PartFor(const std::string& path) {
  Part* part = nullptr;
  for (Part& p : parts_)
    if (p.path == path) part = &p;
  if (!part) {
    Part fresh;
    fresh.path = path;
    parts_.push_back(std::move(fresh));
    part = &parts_.back();
  }
  if (part->object) return part;
  if (!root_) return nullptr;
  Transform* found = path.empty() ? root_->transform() : root_->transform()->Find(path);
  if (!found) {
    if (reportedPaths_.insert(path).second)
      Console::LogWarning(kind_ + " on '" + root_->Name() + "': clip '" + (clip_ ? clip_->name : "") +
                          "' animates part '" + path + "', which the figure does not have");
    return nullptr;
  }
  // A part seen for the first time (or made anew): what it shows now is its rest pose.
  GameObject* go = found->gameObject();
  part->object = go;
  part->position = found->localPosition();
  part->scale = found->localScale();
  part->rotation = found->localRotationZ();
  part->alpha = AlphaOf(*go);
  part->sprite = SpriteOf(*go);
  part->touched = 0;
  return part;
}

void AnimationPlayer::Apply() {
  if (!clip_) return;
  const float t = time_;
  for (const AnimationTrack& track : clip_->tracks) {
    Part* part = PartFor(track.path);
    GameObject* go = part ? part->object.Get() : nullptr;
    if (!go) continue;
    Transform* tr = go->transform();
    if (!track.positionX.empty() || !track.positionY.empty()) {
      Vector3 p = tr->localPosition();
      if (!track.positionX.empty()) {
        p.x = AnimationTrack::Sample(track.positionX, t);
        part->touched |= kPositionX;
      }
      if (!track.positionY.empty()) {
        p.y = AnimationTrack::Sample(track.positionY, t);
        part->touched |= kPositionY;
      }
      tr->SetLocalPosition(p);
    }
    if (!track.rotationZ.empty()) {
      tr->SetLocalRotationZ(AnimationTrack::Sample(track.rotationZ, t));
      part->touched |= kRotation;
    }
    if (!track.scaleX.empty() || !track.scaleY.empty()) {
      Vector3 s = tr->localScale();
      if (!track.scaleX.empty()) {
        s.x = AnimationTrack::Sample(track.scaleX, t);
        part->touched |= kScaleX;
      }
      if (!track.scaleY.empty()) {
        s.y = AnimationTrack::Sample(track.scaleY, t);
        part->touched |= kScaleY;
      }
      tr->SetLocalScale(s);
    }
    if (!track.alpha.empty()) {
      SetAlpha(*go, AnimationTrack::Sample(track.alpha, t));
      part->touched |= kAlpha;
    }
    if (const AnimationSpriteKey* key = AnimationTrack::SampleSprite(track.sprites, t); key && key->sprite) {
      SetSprite(*go, key->sprite);
      part->touched |= kSprite;
    }
  }
}

void AnimationPlayer::RestoreAll() {
  for (Part& part : parts_) {
    GameObject* go = part.object.Get();
    if (!go || part.touched == 0) continue;
    Transform* tr = go->transform();
    Vector3 p = tr->localPosition();
    if (part.touched & kPositionX) p.x = part.position.x;
    if (part.touched & kPositionY) p.y = part.position.y;
    tr->SetLocalPosition(p);
    if (part.touched & kRotation) tr->SetLocalRotationZ(part.rotation);
    Vector3 s = tr->localScale();
    if (part.touched & kScaleX) s.x = part.scale.x;
    if (part.touched & kScaleY) s.y = part.scale.y;
    tr->SetLocalScale(s);
    if (part.touched & kAlpha) SetAlpha(*go, part.alpha);
    if (part.touched & kSprite) SetSprite(*go, part.sprite);
    part.touched = 0;
  }
}

}  // namespace engine
