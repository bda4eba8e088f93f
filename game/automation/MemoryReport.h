#pragma once
// The `--memory-report` of a run: what the game holds at the end of it, as one
// JSON object — the peak and final resident set, the heap in use, and of the
// heap the decoded pictures (in all and by bundle), the font files, the
// decoded sound clips and everything else, all in megabytes (2^20 bytes).
// tests/memory/check_memory.py compares it with the budget in
// tests/memory/budget.json.

#include <string>

class MemoryReport {
 public:
  static std::string Json();
};
