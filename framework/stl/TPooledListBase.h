#pragma once
// A slot list: removing an item leaves a hole that a later addition fills, so
// the slot of every other item stays put. The event bus keeps its listeners in
// one of these, which is why delivery order is slot order and why a listener
// can be added or removed while the list is being walked by index.
//
// Bookkeeping: FreeCount() counts the free slots of the whole buffer and
// EndIndex() is one past the highest slot filled and not trimmed. Every slot
// from EndIndex() up is free, so the holes below EndIndex() number
// FreeCount() + EndIndex() - Capacity(); only that difference tells whether an
// addition has to search for a hole.
//
// What counts as a free slot is decided by the derived list: an empty
// reference for TPooledList, the default value for TPooledValueList.

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/log/OVLog.h"

namespace Orvane::Framework::STL {

template <class T>
class TPooledListBase {
 public:
  static constexpr int kDefaultCapacity = 4;

  virtual ~TPooledListBase() = default;

  // Puts the item into the slot GetFreeSlotIndex() names; an empty item is ignored.
  void Add(const T& item) { AddItem(item); }

  // Like Add, returning the slot used, or -1 for an empty item or broken bookkeeping.
  int AddItem(const T& item) {
    if (IsEmptyItem(item)) return -1;
    const int index = FindSlot();
    if (index < 0) {
      OVLog::ErrorFormat("PoolList AddItem can't find slot!! Length:{0} FreeCount:{1} EndIndex:{2}",
                         Capacity(), freeCount_, endIndex_);
      return -1;
    }
    Fill(index, item);
    return index;
  }

  // The slot the next addition would use. A full buffer grows first, so the
  // answer is always a slot that exists.
  int GetFreeSlotIndex() {
    const int index = FindSlot();
    if (index < 0) {
      OVLog::ErrorFormat("PoolList GetFreeSlotIndex can't find slot!! Length:{0} FreeCount:{1} EndIndex:{2}",
                         Capacity(), freeCount_, endIndex_);
    }
    return index;
  }

  // Writes a slot at or below EndIndex(). An empty item or an index above
  // EndIndex() is ignored; writing at EndIndex() extends the list by one.
  void Set(int index, const T& item) {
    if (IsEmptyItem(item) || index > endIndex_) return;
    if (index < 0 || index >= Capacity()) {
      OVLog::ErrorFormat("PoolList Set index {0} is outside the buffer Length:{1}", index, Capacity());
      return;
    }
    if (IsEmptyItem(buffer_[index])) {
      Fill(index, item);
    } else {
      buffer_[index] = item;
    }
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // Empties the first slot holding an equal item.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    Free(index);
    return true;
  }

  // Empties a filled slot below EndIndex(); anything else is ignored.
  bool RemoveAt(int index) {
    if (index < 0 || index >= endIndex_ || IsEmptyItem(buffer_[index])) return false;
    Free(index);
    return true;
  }

  // The first filled slot below EndIndex() holding an equal item, or -1.
  int IndexOf(const T& item) const {
    if (IsEmptyItem(item)) return -1;
    for (int i = 0; i < endIndex_; ++i) {
      if (!IsEmptyItem(buffer_[i]) && buffer_[i] == item) return i;
    }
    return -1;
  }

  void Clear() {
    std::fill(buffer_.begin(), buffer_.end(), empty_);
    freeCount_ = Capacity();
    endIndex_ = 0;
  }

  // Drops the buffer; the next addition allocates a fresh one.
  void Release() {
    std::vector<T>().swap(buffer_);
    freeCount_ = 0;
    endIndex_ = 0;
  }

  // Slot access for walking 0 up to EndIndex(). Walkers that may add items
  // while walking must copy the slot before using it: an addition can grow
  // the buffer and move every slot.
  const T& operator[](int index) const { return buffer_[static_cast<std::size_t>(index)]; }
  bool IsFreeSlot(int index) const { return IsEmptyItem(buffer_[static_cast<std::size_t>(index)]); }

  int FreeCount() const { return freeCount_; }
  int EndIndex() const { return endIndex_; }
  int Capacity() const { return static_cast<int>(buffer_.size()); }
  // The number of stored items.
  int size() const { return Capacity() - freeCount_; }
  const std::vector<T>& buffer() const { return buffer_; }

 protected:
  TPooledListBase(T empty, int capacity)
      : buffer_(static_cast<std::size_t>(std::max(capacity, 0)), empty),
        freeCount_(Capacity()),
        empty_(std::move(empty)) {}

  TPooledListBase(const TPooledListBase&) = default;
  TPooledListBase& operator=(const TPooledListBase&) = default;
  TPooledListBase(TPooledListBase&&) = default;
  TPooledListBase& operator=(TPooledListBase&&) = default;

  virtual bool IsEmptyItem(const T& item) const = 0;
  const T& EmptyItem() const { return empty_; }

 private:
  // The slot an addition uses: EndIndex() when there are no holes, else the
  // lowest hole; a full buffer first grows. -1 when the counters claim a hole
  // that is not there.
  int FindSlot() {
    if (freeCount_ == 0) Grow();
    if (freeCount_ + endIndex_ == Capacity()) return endIndex_;
    for (int i = 0; i < endIndex_; ++i) {
      if (IsEmptyItem(buffer_[i])) return i;
    }
    return -1;
  }

  void Grow() {
    const int oldLength = Capacity();
    const int newLength = std::max(oldLength * 2, kDefaultCapacity);
    buffer_.resize(static_cast<std::size_t>(newLength), empty_);
    freeCount_ += newLength - oldLength;
  }

  void Fill(int index, const T& item) {
    buffer_[index] = item;
    --freeCount_;
    if (index == endIndex_) ++endIndex_;
  }

  // Only the very last slot trims EndIndex(); earlier holes stay below it.
  void Free(int index) {
    buffer_[index] = empty_;
    ++freeCount_;
    if (index == endIndex_ - 1) --endIndex_;
  }

  std::vector<T> buffer_;
  int freeCount_ = 0;
  int endIndex_ = 0;
  T empty_;
};

}  // namespace Orvane::Framework::STL
