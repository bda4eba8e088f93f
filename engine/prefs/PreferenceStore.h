#pragma once
// The engine's stored preferences: a persistent key/value store of 32-bit
// ints, floats and strings, one value per key and one type per key at a time.
// Reads and writes touch only an in-memory copy loaded when the store opens;
// Save() writes just the keys that changed since the last successful save in
// one SQLite transaction, so it is cheap enough to call after every frame in
// which something changed. A save that fails keeps its changes pending for the
// next Save().
//
// Nothing readable is given up: the file is read row by row, and a row that
// cannot be read (a blob where a text belongs, a float in an int row, an
// unknown type) is logged, moved into the side table "prefs_unreadable" and
// reads as absent, while every other row is kept. Only a file SQLite cannot
// use as ours at all (not a database, corrupt pages, a newer layout) is moved
// aside (never deleted); a fresh store starts in its place and takes over
// every row that can still be read from the moved copy. A file that can be
// read but not written (no write permission, a full disk) is loaded read-only
// and the store lives in memory, trying to reach its file again at later
// saves; SaveFailing() says so meanwhile.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // Opens (creating folder and file when missing) the store kept in `file`.
  // Never fails: a broken file is moved aside, and when no file can be used
  // at all the store lives in memory only and says so in the log.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
  // A store that is never written to a file (tests and tools).
  static std::unique_ptr<PreferenceStore> InMemory();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Flushes pending changes, so a forgotten Save() at quit loses nothing.
  ~PreferenceStore();

  bool HasKey(std::string_view key) const;
  // A key holding another type reads as the default.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  // Replaces the key's value, whatever type it held before.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes to disk; does nothing when nothing changed.
  void Save();
  bool HasUnsavedChanges() const { return deleteAllPending_ || !changedKeys_.empty(); }
  // For a caller that saves every frame: true unless saving is failing, and
  // then once every RetryEveryCalls calls, so a full disk is not hammered.
  bool RetryDue();
  static constexpr int RetryEveryCalls = 90;

  // True while what is stored cannot reach the file: the last save failed, or
  // the file could only be read and the store lives in memory for now.
  // A store that could not use its file at all lives in memory for the run and
  // counts as failing too (what the player does is not kept).
  bool SaveFailing() const { return !loggedSaveError_.empty() || !retryFile_.empty() || fileUnreachable_; }
  // Rows found unreadable (and set aside) when the store was opened.
  int UnreadableRows() const { return unreadableRows_; }

  // The file the store writes to; empty for a store living in memory.
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  // Why an open failed: a file whose content is bad is moved aside and
  // replaced, a file that is merely unavailable (locked, no permission, disk
  // error) is left alone because its content may be perfectly good.
  enum class OpenFailure { None, BadContent, Unavailable };
  static OpenFailure Classify(int rc);

  PreferenceStore() = default;

  // Opens and loads `file`; on failure the reason is in `error`.
  OpenFailure TryOpen(const std::filesystem::path& file, std::string& error);
  bool OpenMemoryDb(std::string& error);
  // Creates the table in an empty database, or checks the version and loads.
  OpenFailure ValidateSchemaAndLoad(std::string& error);
  OpenFailure LoadValues(std::string& error, bool setAside);
  // Moves the rows LoadValues could not read into the side table.
  void SetAsideRows(const std::vector<std::pair<std::int64_t, std::string>>& rows);
  // Opens `file` read-only and loads what it can, for a file that cannot be written.
  bool LoadReadOnly(const std::filesystem::path& file, std::string& error);
  // Takes over every row that can still be read from a copy moved aside.
  void RecoverFrom(const std::filesystem::path& aside);
  // Opens the file that could only be read, now for writing; on success the
  // whole memory content is written to it with the next save.
  bool ReachFile(std::string& error);
  OpenFailure PrepareStatements(std::string& error);
  void Reset();

  void Put(std::string_view key, Value value);
  void MarkChanged(std::string_view key);
  bool WritePending(std::string& error);
  bool WriteValue(const std::string& key, const Value& value, std::string& error);
  // Binds key, type and value as ?1, ?2 and ?3; the texts stay owned by the caller.
  bool BindValue(sqlite3_stmt* statement, const std::string& key, const Value& value, std::string& error);
  bool WriteDeletion(const std::string& key, std::string& error);
  bool Step(sqlite3_stmt* statement, std::string& error);

  std::filesystem::path file_;
  // The last save failure already logged; the engine retries every frame, so the same
  // failure is logged once, and its end is logged when a save works again.
  std::string loggedSaveError_;
  // A file that could only be read, reached again at later saves.
  std::filesystem::path retryFile_;
  int callsSinceFailure_ = 0;
  // Open() wanted a file but had to keep the store in memory.
  bool fileUnreachable_ = false;
  int unreadableRows_ = 0;
  Db db_;
  Statement begin_, commit_, rollback_, update_, insert_, deleteKey_, deleteAll_;

  std::map<std::string, Value, std::less<>> values_;
  // Keys whose current value (or absence) is not yet on disk.
  std::set<std::string, std::less<>> changedKeys_;
  // A DeleteAll() not yet on disk; applied before the changed keys.
  bool deleteAllPending_ = false;
};

}  // namespace engine
