#pragma once
// Growable list with a configurable growth step. addPlace slots are added
// whenever the buffer is full (0 means doubling, at least 4), which keeps
// long-lived lists of a known rhythm from over-allocating. Pop on an empty
// list gives an empty item instead of failing, because callers use it as
// "take one if there is one"; Peek on an empty list is a caller error and
// throws std::out_of_range.
//
// Slots past size() hold empty items, so removed items are released at once.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/log/OVLog.h"
#include "framework/stl/FunctorComparer.h"

namespace Orvane::Framework::STL {

template <class T>
class TBetterList {
 public:
  using Comparison = typename FunctorComparer<T>::Comparison;

  explicit TBetterList(int addPlace = 0) : addPlace_(std::max(addPlace, 0)) {}

  int size() const { return size_; }
  int Capacity() const { return static_cast<int>(buffer_.size()); }
  int AddPlace() const { return addPlace_; }
  void SetAddPlace(int addPlace) { addPlace_ = std::max(addPlace, 0); }

  void Add(T item) {
    if (size_ == Capacity()) AllocateMore();
    buffer_[size_++] = std::move(item);
  }
  void Push(T item) { Add(std::move(item)); }

  // Removes and returns the last item; an empty item when there is none.
  T Pop() {
    if (size_ == 0) return T{};
    --size_;
    T item = std::move(buffer_[size_]);
    buffer_[size_] = T{};
    return item;
  }

  // The last item. Throws std::out_of_range when the list is empty.
  const T& Peek() const {
    if (size_ == 0) throw std::out_of_range("TBetterList Peek on an empty list");
    return buffer_[size_ - 1];
  }

  // Inserts before index; index == size() appends.
  void Insert(int index, T item) {
    if (index < 0 || index > size_) {
      OVLog::ErrorFormat("TBetterList Insert index {0} out of range, size:{1}", index, size_);
      return;
    }
    if (size_ == Capacity()) AllocateMore();
    std::move_backward(buffer_.begin() + index, buffer_.begin() + size_, buffer_.begin() + size_ + 1);
    buffer_[index] = std::move(item);
    ++size_;
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= size_) {
      OVLog::ErrorFormat("TBetterList RemoveAt index {0} out of range, size:{1}", index, size_);
      return;
    }
    std::move(buffer_.begin() + index + 1, buffer_.begin() + size_, buffer_.begin() + index);
    buffer_[--size_] = T{};
  }

  // Removes every item the predicate accepts, keeping the others in order, in
  // one pass. Returns how many were removed.
  template <class Match>
  int RemoveAll(Match&& match) {
    int kept = 0;
    for (int i = 0; i < size_; ++i) {
      if (match(static_cast<const T&>(buffer_[i]))) continue;
      if (kept != i) buffer_[kept] = std::move(buffer_[i]);
      ++kept;
    }
    const int removed = size_ - kept;
    std::fill(buffer_.begin() + kept, buffer_.begin() + size_, T{});
    size_ = kept;
    return removed;
  }

  int IndexOf(const T& item) const {
    const auto it = std::find(begin(), end(), item);
    return it == end() ? -1 : static_cast<int>(it - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // Empties the list and keeps the buffer.
  void Clear() {
    std::fill(buffer_.begin(), buffer_.begin() + size_, T{});
    size_ = 0;
  }

  // Empties the list and drops the buffer.
  void Dispose() {
    std::vector<T>().swap(buffer_);
    size_ = 0;
  }

  // Shrinks the buffer to the item count.
  void Trim() {
    buffer_.resize(static_cast<std::size_t>(size_));
    buffer_.shrink_to_fit();
  }

  // Sorts with a three-way comparison (negative when a goes first). Equal
  // items keep their order, so repeated sorts give the same result.
  void Sort(Comparison comparison) {
    if (!comparison) {
      OVLog::Warn("TBetterList Sort without a comparison");
      return;
    }
    comparer.SetComparison(std::move(comparison));
    std::stable_sort(buffer_.begin(), buffer_.begin() + size_,
                     [](const T& a, const T& b) { return comparer(a, b); });
  }

  std::vector<T> ToArray() const { return std::vector<T>(begin(), end()); }

  // Checked access; an index outside 0..size()-1 throws std::out_of_range.
  T& operator[](int index) { return buffer_[Checked(index)]; }
  const T& operator[](int index) const { return buffer_[Checked(index)]; }

  T* begin() { return buffer_.data(); }
  T* end() { return buffer_.data() + size_; }
  const T* begin() const { return buffer_.data(); }
  const T* end() const { return buffer_.data() + size_; }

 private:
  void AllocateMore() {
    const int length = Capacity();
    const int newLength = addPlace_ > 0 ? length + addPlace_ : std::max(length * 2, 4);
    buffer_.resize(static_cast<std::size_t>(newLength));
  }

  std::size_t Checked(int index) const {
    if (index < 0 || index >= size_) throw std::out_of_range("TBetterList index out of range");
    return static_cast<std::size_t>(index);
  }

  // One comparer per item type, shared by all lists of that type.
  static inline FunctorComparer<T> comparer;

  std::vector<T> buffer_;
  int size_ = 0;
  int addPlace_ = 0;
};

}  // namespace Orvane::Framework::STL
