/*
 * Plays a clip by turning it into a plan once and then running that plan on every step. Start
 * restores the old pose, plans the new clip and applies its first frame; Advance moves the time
 * and applies again; Stop restores and clears the plan. Within a frame, data flows from the time
 * to the timings (which keys, what share), from there to the values, and then through the track
 * plans onto the parts' objects. Parts and their links outlive a clip change, while plans, timings
 * and values point into the current clip's keys and are rebuilt with it.
 */
#include "engine/animation/AnimationPlayer.h"

#include <array>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Looks for a sprite renderer first and a graphic second, in the same order as SetAlpha, so the
// alpha remembered as rest comes from the component that is later written. An object with neither
// counts as opaque.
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

// The very same sprite, shared with the same owner: writing it again would change nothing.
bool SameSprite(const std::shared_ptr<const Sprite>& a, const std::shared_ptr<const Sprite>& b) {
  // Equal pointers alone are not enough: two shared pointers can point at one sprite yet keep
  // different owners alive, which the two owner_before tests rule out.
  return a == b && !a.owner_before(b) && !b.owner_before(a);
}

void SetSprite(GameObject& go, const std::shared_ptr<const Sprite>& sprite) {
  if (auto* r = go.GetComponent<SpriteRenderer>()) {
    if (!SameSprite(r->sprite(), sprite)) r->SetSprite(sprite);
  } else if (auto* i = go.GetComponent<UI::Image>()) {
    if (!SameSprite(i->sprite(), sprite)) i->SetSprite(sprite);
  }
}

// The order fixes the channel numbers: entry i belongs to bit 1 << i, and Apply reads the values
// back by the same numbers.
std::array<const std::vector<AnimationKey>*, 6> ValueChannelsOf(const AnimationTrack& track) {
  return {&track.positionX, &track.positionY, &track.rotationZ, &track.scaleX, &track.scaleY, &track.alpha};
}
}  // namespace

void AnimationPlayer::Start(std::shared_ptr<const AnimationClip> clip, bool loop) {
  // Must come before the new pose is applied: a channel the new clip does not key would otherwise
  // keep the old clip's last value, and restoring later would undo the new first frame.
  RestoreAll();
  clip_ = std::move(clip);
  loop_ = loop;
  time_ = 0;
  overshoot_ = 0;
  finished_ = false;
  Plan();
  Apply();
}

int AnimationPlayer::Advance(float seconds) {
  // The negated test also turns away NaN, so a zero, negative or NaN step changes nothing and
  // writes no pose.
  if (!clip_ || finished_ || !(seconds > 0)) return 0;
  const float length = length_;
  time_ += seconds;
  int completions = 0;
  if (!loop_) {
    // With length 2, a step of 0.5 from time 1.75 gives 2.25: the time is held at 2, the overshoot
    // is 0.25 and one completion is returned. A clip of length 0 ends on its first positive step.
    if (time_ >= length) {
      overshoot_ = time_ - length;
      time_ = length;
      finished_ = true;
      completions = 1;
    }
  } else if (length > 0 && time_ >= length) {
    // One long step may cover several laps: with length 2, going from 1.5 by 3 gives 4.5, so 2
    // laps are returned and the time becomes 0.5.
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
  Plan();
}

// Parts and links grow together and are never removed, so an index stays good for both lists and a
// part used by several clips keeps one rest pose.
std::size_t AnimationPlayer::PartIndex(const std::string& path) {
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].path == path) return i;
  Part fresh;
  fresh.path = path;
  parts_.push_back(std::move(fresh));
  links_.emplace_back();
  return parts_.size() - 1;
}

GameObject* AnimationPlayer::Find(std::size_t index) {
  Part& part = parts_[index];
  Link& link = links_[index];
  if (!root_) return nullptr;
  const std::string& path = part.path;
  Transform* found = path.empty() ? root_->transform() : root_->transform()->Find(path);
  if (!found) {
    // The insert succeeds only the first time a path is missing, which keeps a part looked up in
    // vain every frame from filling the log.
    if (reportedPaths_.insert(path).second)
      Console::LogWarning(kind_ + " on '" + root_->Name() + "': clip '" + (clip_ ? clip_->name : "") +
                          "' animates part '" + path + "', which the figure does not have");
    return nullptr;
  }
  // A part seen for the first time (or made anew): what it shows now is its rest pose.
  GameObject* go = found->gameObject();
  // Runs before Apply writes to the object, so the pose read here is still untouched by the clip.
  // Clearing the touched bits matters for a replaced object: marks left from the old one would not
  // describe it.
  link.object = go;
  link.resolved = go;
  part.position = found->localPosition();
  part.scale = found->localScale();
  part.rotation = found->localRotationZ();
  part.alpha = AlphaOf(*go);
  part.sprite = SpriteOf(*go);
  link.touched = 0;
  return go;
}

// Shares as much as possible: the very same keys reuse a value, keys that differ only in their
// values reuse a timing. If X runs 0 to 5 and Y runs 0 to 8 over the same times and eases, they
// get two values but one timing. The kNoKey start makes the first Read load its keys, and from ==
// to makes the first Locate search.
std::uint32_t AnimationPlayer::ValueOf(const std::vector<AnimationKey>& keys) {
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (AnimationTrack::SameKeys(*values_[i].keys, keys)) return static_cast<std::uint32_t>(i);
  std::size_t timing = 0;
  while (timing < timings_.size() && !AnimationTrack::TimedAlike(*timings_[timing].keys, keys)) ++timing;
  if (timing == timings_.size()) timings_.push_back({&keys, {}, 0, 0, Ease::Linear, nullptr});
  values_.push_back({&keys, static_cast<std::uint32_t>(timing), kNoKey, false, 0, 0, 0});
  return static_cast<std::uint32_t>(values_.size() - 1);
}

// The lists are emptied even without a clip, so that Stop leaves no pointers into the released
// clip's keys.
void AnimationPlayer::Plan() {
  plans_.clear();
  timings_.clear();
  values_.clear();
  length_ = 0;
  if (!clip_) return;
  length_ = clip_->length();
  // Parts are listed in track order, as the first frame of the clip would meet them.
  for (const AnimationTrack& track : clip_->tracks) {
    TrackPlan plan;
    plan.part = PartIndex(track.path);
    const auto channels = ValueChannelsOf(track);
    for (std::size_t c = 0; c < kValueChannels; ++c) {
      if (channels[c]->empty()) continue;
      plan.channels |= static_cast<std::uint8_t>(1u << c);
      plan.value[c] = ValueOf(*channels[c]);
    }
    if (!track.sprites.empty()) plan.sprites = &track.sprites;
    plans_.push_back(plan);
  }
}

void AnimationPlayer::Locate(Timing& timing, float time) {
  // Strictly between two keys of a channel in time order, Locate would find these two again.
  if (timing.from < time && time < timing.to) {
    timing.span.share = AnimationTrack::Share(timing.from, timing.to, timing.ease, *timing.curve, time);
    return;
  }
  const std::vector<AnimationKey>& keys = *timing.keys;
  timing.span = AnimationTrack::Locate(keys, time);
  // An empty interval sends the next call back to the search. It stays empty while the time is
  // held at either end, where there are no two keys to ease between.
  timing.from = timing.to = 0;
  if (timing.span.next == 0 || timing.span.next >= keys.size()) return;
  const AnimationKey& a = keys[timing.span.next - 1];
  timing.from = a.time;
  timing.to = keys[timing.span.next].time;
  timing.ease = a.ease;
  timing.curve = &a.curve;
}

void AnimationPlayer::Read(Value& value, const AnimationTrack::Span& span) {
  // Reloads only when the time has moved to other keys. With lo 2, hi 6 and a share of 0.25 the
  // result is 3.
  if (span.next != value.next) {
    const std::vector<AnimationKey>& keys = *value.keys;
    value.next = span.next;
    value.held = span.next == 0 || span.next >= keys.size();
    if (span.next == 0) {
      value.lo = keys.front().value;
    } else if (value.held) {
      value.lo = keys.back().value;
    } else {
      value.lo = keys[span.next - 1].value;
      value.hi = keys[span.next].value;
    }
  }
  // The same sum as AnimationTrack::ValueAt.
  value.value = value.held ? value.lo : value.lo + (value.hi - value.lo) * span.share;
}

void AnimationPlayer::Apply() {
  if (!clip_) return;
  const float t = time_;
  // All timings are located before any value is read, because several values may take their span
  // from one timing.
  for (Timing& timing : timings_) Locate(timing, t);
  for (Value& value : values_) Read(value, timings_[value.timing].span);
  // A part's object can only have gone if some object was destroyed since the links were resolved.
  if (const std::uint64_t destroyed = World::DestroyedObjectCount(); destroyed != checked_) {
    for (Link& link : links_) link.resolved = link.object.Get();
    checked_ = destroyed;
  }
  for (const TrackPlan& plan : plans_) {
    Link& link = links_[plan.part];
    GameObject* go = link.resolved;
    // Looked up only while the part's object is missing: at the clip's first frame, or after it was
    // destroyed.
    if (!go) go = Find(plan.part);
    if (!go) continue;
    auto value = [&](std::size_t channel) { return values_[plan.value[channel]].value; };
    Transform* tr = go->transform();
    // Reads the vector back first so that axes without keys, z among them, keep what they have.
    if (plan.channels & (kPositionX | kPositionY)) {
      Vector3 p = tr->localPosition();
      if (plan.channels & kPositionX) p.x = value(0);
      if (plan.channels & kPositionY) p.y = value(1);
      tr->SetLocalPosition(p);
    }
    if (plan.channels & kRotation) tr->SetLocalRotationZ(value(2));
    if (plan.channels & (kScaleX | kScaleY)) {
      Vector3 s = tr->localScale();
      if (plan.channels & kScaleX) s.x = value(3);
      if (plan.channels & kScaleY) s.y = value(4);
      tr->SetLocalScale(s);
    }
    if (plan.channels & kAlpha) SetAlpha(*go, value(5));
    // Marks add up over the clip, telling RestoreAll which channels to put back and which to leave
    // to other code.
    link.touched |= plan.channels;
    if (!plan.sprites) continue;
    if (const AnimationSpriteKey* key = AnimationTrack::SampleSprite(*plan.sprites, t); key && key->sprite) {
      SetSprite(*go, key->sprite);
      link.touched |= kSprite;
    }
  }
}

// Asks the Ref again instead of using the cached pointer, which may be out of date since the last
// Apply. Only marked channels return to rest, and clearing the marks keeps a later restore from
// overwriting a part that no clip has moved since.
void AnimationPlayer::RestoreAll() {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Link& link = links_[i];
    const Part& part = parts_[i];
    GameObject* go = link.object.Get();
    const std::uint8_t touched = link.touched;
    if (!go || touched == 0) continue;
    Transform* tr = go->transform();
    Vector3 p = tr->localPosition();
    if (touched & kPositionX) p.x = part.position.x;
    if (touched & kPositionY) p.y = part.position.y;
    tr->SetLocalPosition(p);
    if (touched & kRotation) tr->SetLocalRotationZ(part.rotation);
    Vector3 s = tr->localScale();
    if (touched & kScaleX) s.x = part.scale.x;
    if (touched & kScaleY) s.y = part.scale.y;
    tr->SetLocalScale(s);
    if (touched & kAlpha) SetAlpha(*go, part.alpha);
    if (touched & kSprite) SetSprite(*go, part.sprite);
    link.touched = 0;
  }
}

}  // namespace engine
