#pragma once
// A pool of reusable objects for the interface's mesh effects, which would
// otherwise allocate a vertex list every time they redraw. Objects are owned
// by the pool for its whole life; Get hands out a free one (or a new one)
// and Release gives it back, with optional actions on both. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "framework/log/OVLog.h"

template <class T>
class UIObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  UIObjectPool() = default;
  UIObjectPool(Hook actionOnGet, Hook actionOnRelease)
      : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}
  UIObjectPool(const UIObjectPool&) = delete;
  UIObjectPool& operator=(const UIObjectPool&) = delete;

  // Every object the pool has made.
  int countAll() const { return countAll_; }
  int countActive() const { return countAll_ - countInactive(); }
  // Objects waiting on the free stack.
  int countInactive() const { return static_cast<int>(stack_.size()); }

  T* Get() {
    T* element = nullptr;
    if (stack_.empty()) {
      owned_.push_back(std::make_unique<T>());
      element = owned_.back().get();
      ++countAll_;
    } else {
      element = stack_.back();
      stack_.pop_back();
    }
    if (actionOnGet_) actionOnGet_(*element);
    return element;
  }

  // Gives element back. Only a repeat of the last release is noticed (the
  // check is the cheap one), and even then the element is filed again, so a
  // caller that releases twice gets the same object twice from Get.
  void Release(T* element) {
    if (!element) {
      Orvane::Framework::OVLog::Error("UIObjectPool: a null object cannot be released");
      return;
    }
    if (!stack_.empty() && stack_.back() == element)
      Orvane::Framework::OVLog::Error(
          "Internal error. Trying to destroy object that is already released to pool.");
    if (actionOnRelease_) actionOnRelease_(*element);
    stack_.push_back(element);
  }

 private:
  std::vector<std::unique_ptr<T>> owned_;
  std::vector<T*> stack_;
  Hook actionOnGet_;
  Hook actionOnRelease_;
  int countAll_ = 0;
};
