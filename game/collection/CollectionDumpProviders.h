#pragma once
// Fills the dump's keys of the collection screens: `editor` (open, mode,
// page, the selected platforms, the counts of the page shown and the stored
// background number) and `album`
// (open, the book shown, its page counted from 1, its pages and the total
// cat-part bonus). A screen not made yet reads as closed. Registers on
// construction and unregisters on destruction.

#include <string>

class CollectionDumpProviders {
 public:
  CollectionDumpProviders();
  ~CollectionDumpProviders();
  CollectionDumpProviders(const CollectionDumpProviders&) = delete;
  CollectionDumpProviders& operator=(const CollectionDumpProviders&) = delete;

  std::string Editor() const;
  std::string Album() const;
};
