#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the table layout changes; a file with another version is
// not ours to interpret.
constexpr int kSchemaVersion = 1;

// The store is used from the main thread only, so its connection goes without
// SQLite's own locking around every call.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

// Values of the `type` column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-wal", "-journal", "-shm"};

int Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) error = message != nullptr ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return rc;
}

// Runs a one-row query and hands back its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      out.assign(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      out.clear();
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  return rc;
}

int QueryInt(sqlite3* db, const char* sql, int& out, std::string& error) {
  std::string text;
  const int rc = QueryText(db, sql, text, error);
  if (rc == SQLITE_OK) out = std::atoi(text.c_str());
  return rc;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

bool AnyExists(const fs::path& file) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(file, ec))) return true;
  for (const auto suffix : kSideFileSuffixes) {
    if (fs::exists(fs::symlink_status(WithSuffix(file, suffix), ec))) return true;
  }
  return false;
}

// Renames `file` (with its side files) to the first "<name>.broken-N" that is
// not taken, so no earlier broken copy is ever overwritten.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  constexpr int kMaxAttempts = 10000;
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const fs::path target = WithSuffix(file, fmt::format(".broken-{}", n));
    if (AnyExists(target)) continue;
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    // A write-ahead log left at the old name would be replayed into the fresh
    // database, so it has to travel with the file it belongs to.
    for (const auto suffix : kSideFileSuffixes) {
      const fs::path side = WithSuffix(file, suffix);
      if (!fs::exists(fs::symlink_status(side, ec))) continue;
      fs::rename(side, WithSuffix(target, suffix), ec);
      if (ec) {
        error = fmt::format("moved the database but not '{}': {}", side.string(), ec.message());
        return std::nullopt;
      }
    }
    return target;
  }
  error = "every name up to .broken-" + std::to_string(kMaxAttempts) + " is taken";
  return std::nullopt;
}

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by bit pattern: NaN equals itself and -0 differs from 0.
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

PreferenceStore::OpenFailure PreferenceStore::Classify(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenFailure::BadContent
                                                               : OpenFailure::Unavailable;
}

void PreferenceStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore());
  const auto keepInMemory = [&store](std::string_view why) {
    Console::LogError(fmt::format("Preferences: {}; preferences are kept in memory only in this run", why));
    store->Reset();
    store->fileUnreachable_ = true;
    std::string error;
    if (!store->OpenMemoryDb(error)) Console::LogError("Preferences: no in-memory database either: " + error);
    return std::move(store);
  };

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    return keepInMemory(
        fmt::format("cannot create the folder '{}': {}", file.parent_path().string(), ec.message()));
  }

  std::string error;
  OpenFailure failure = store->TryOpen(file, error);
  if (failure == OpenFailure::None) return store;
  if (failure == OpenFailure::Unavailable) {
    const std::string why = error;
    store->Reset();
    std::string readError;
    if (store->LoadReadOnly(file, readError)) {
      Console::LogError(fmt::format(
          "Preferences: cannot write '{}' ({}); its values were read and are kept in memory, and later saves "
          "try to reach the file again",
          file.string(), why));
      return store;
    }
    return keepInMemory(fmt::format("cannot open '{}' ({}), the file is left untouched", file.string(), why));
  }

  store->Reset();
  std::string moveError;
  const auto aside = MoveAside(file, moveError);
  if (!aside) {
    return keepInMemory(fmt::format("'{}' is unreadable ({}) and could not be moved aside: {}", file.string(),
                                    error, moveError));
  }
  Console::LogError(
      fmt::format("Preferences: '{}' is unreadable ({}); moved it to '{}' and started fresh preferences",
                  file.string(), error, aside->string()));

  failure = store->TryOpen(file, error);
  if (failure != OpenFailure::None) {
    auto memory =
        keepInMemory(fmt::format("cannot start fresh preferences at '{}': {}", file.string(), error));
    memory->RecoverFrom(*aside);
    return memory;
  }
  store->RecoverFrom(*aside);
  return store;
}

void PreferenceStore::RecoverFrom(const fs::path& aside) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(aside.string().c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  const Db copy(raw);
  if (rc != SQLITE_OK) return;
  // Opening the copy must not change it: it is the evidence of what went wrong.
  int persistLog = 1;
  sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(raw, "SELECT key, type, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return;
  }
  const Statement select(statement);
  int recovered = 0;
  // Corrupt pages end the walk early; what was read before them is kept.
  while (sqlite3_step(statement) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    const auto type = sqlite3_column_int64(statement, 1);
    const int storage = sqlite3_column_type(statement, 2);
    const auto number = sqlite3_column_int64(statement, 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      Put(key, static_cast<int>(number));
    } else if (type == kTypeFloat && storage == SQLITE_INTEGER && number >= 0 &&
               number <= std::numeric_limits<std::uint32_t>::max()) {
      Put(key, std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    } else if (type == kTypeString && storage == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      Put(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2))));
    } else {
      continue;
    }
    ++recovered;
  }
  if (recovered > 0) {
    Console::LogWarning(
        fmt::format("Preferences: took over {} readable value(s) from '{}'", recovered, aside.string()));
  }
}

bool PreferenceStore::LoadReadOnly(const fs::path& file, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "there is no file to read";
    return false;
  }
  // A write-ahead log needs a writable folder even for reading; a file that
  // was closed cleanly has none, so it can be read as it stands.
  for (const char* uri : {"file:{}?mode=ro", "file:{}?immutable=1"}) {
    Reset();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fmt::format(fmt::runtime(uri), file.string()).c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
      error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      continue;
    }
    int version = 0;
    const int rc2 = QueryInt(db_.get(), "PRAGMA user_version", version, error);
    // A file another program holds locked is being written: reading it regardless could give a mix.
    if ((rc2 & 0xff) == SQLITE_BUSY || (rc2 & 0xff) == SQLITE_LOCKED) break;
    if (rc2 != SQLITE_OK) continue;
    if (version != kSchemaVersion) {
      error = fmt::format("schema version {} where {} is expected", version, kSchemaVersion);
      continue;
    }
    if (LoadValues(error, /*setAside=*/false) != OpenFailure::None) continue;
    auto values = std::move(values_);
    const int unreadable = unreadableRows_;
    Reset();
    if (!OpenMemoryDb(error)) return false;
    values_ = std::move(values);
    unreadableRows_ = unreadable;
    retryFile_ = file;
    return true;
  }
  Reset();
  return false;
}

bool PreferenceStore::ReachFile(std::string& error) {
  std::unique_ptr<PreferenceStore> reached(new PreferenceStore());
  if (reached->TryOpen(retryFile_, error) != OpenFailure::None) return false;
  // The memory holds everything read from the file and every change since: it becomes the file's content.
  for (Statement* statement : {&begin_, &commit_, &rollback_, &update_, &insert_, &deleteKey_, &deleteAll_})
    statement->reset();
  db_ = std::move(reached->db_);
  begin_ = std::move(reached->begin_);
  commit_ = std::move(reached->commit_);
  rollback_ = std::move(reached->rollback_);
  update_ = std::move(reached->update_);
  insert_ = std::move(reached->insert_);
  deleteKey_ = std::move(reached->deleteKey_);
  deleteAll_ = std::move(reached->deleteAll_);
  file_ = retryFile_;
  retryFile_.clear();
  deleteAllPending_ = true;
  for (const auto& entry : values_) MarkChanged(entry.first);
  Console::Log(fmt::format("Preferences: '{}' can be written again", file_.string()));
  return true;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore());
  std::string error;
  if (!store->OpenMemoryDb(error))
    Console::LogError("Preferences: cannot create an in-memory database: " + error);
  return store;
}

PreferenceStore::~PreferenceStore() {
  if (HasUnsavedChanges()) Save();
}

PreferenceStore::OpenFailure PreferenceStore::TryOpen(const fs::path& file, std::string& error) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.string().c_str(), &raw, kOpenFlags | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a failed open still hands back a handle that must be closed
  if (rc != SQLITE_OK) {
    error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return Classify(rc);
  }
  sqlite3_extended_result_codes(db_.get(), 1);
  // SQLite quietly opens a file it may not write read-only; such a file is read, not used as the store.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    error = "the file cannot be written";
    return OpenFailure::Unavailable;
  }
  // SQLite picks up a log file found next to the database and deletes it when
  // the connection closes; while the file is unproven that log is evidence
  // to keep with it.
  int persistLog = 1;
  sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);

  // The file is only read until it has proved to be ours, so a file that is
  // moved aside keeps exactly the bytes it had. The first statement reads the
  // header, which is where a file that is not a database shows up.
  std::string check;
  rc = QueryText(db_.get(), "PRAGMA quick_check", check, error);
  if (rc != SQLITE_OK) return Classify(rc);
  if (check != "ok") {
    error = "integrity check failed: " + check;
    return OpenFailure::BadContent;
  }
  OpenFailure failure = ValidateSchemaAndLoad(error);
  if (failure != OpenFailure::None) return failure;
  persistLog = 0;
  sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);

  std::string mode;
  rc = QueryText(db_.get(), "PRAGMA journal_mode=WAL", mode, error);
  if (rc != SQLITE_OK) return Classify(rc);
  if (mode != "wal") {
    error = "cannot switch to write-ahead logging (journal mode stays '" + mode + "')";
    return OpenFailure::Unavailable;
  }
  // With a write-ahead log, NORMAL survives an app crash and keeps commits cheap.
  rc = Exec(db_.get(), "PRAGMA synchronous=NORMAL", error);
  if (rc != SQLITE_OK) return Classify(rc);

  failure = PrepareStatements(error);
  if (failure == OpenFailure::None) file_ = file;
  return failure;
}

bool PreferenceStore::OpenMemoryDb(std::string& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, kOpenFlags | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    db_.reset();
    return false;
  }
  if (ValidateSchemaAndLoad(error) == OpenFailure::None && PrepareStatements(error) == OpenFailure::None)
    return true;
  Reset();
  return false;
}

PreferenceStore::OpenFailure PreferenceStore::ValidateSchemaAndLoad(std::string& error) {
  int version = 0;
  int rc = QueryInt(db_.get(), "PRAGMA user_version", version, error);
  if (rc != SQLITE_OK) return Classify(rc);

  if (version == 0) {
    int tables = 0;
    rc = QueryInt(db_.get(), "SELECT count(*) FROM sqlite_master", tables, error);
    if (rc != SQLITE_OK) return Classify(rc);
    if (tables != 0) {
      error = "it holds tables but no preference schema";
      return OpenFailure::BadContent;
    }
    rc = Exec(db_.get(),
              "BEGIN IMMEDIATE;"
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
              "PRAGMA user_version=1;"
              "COMMIT;",
              error);
    if (rc != SQLITE_OK) {
      if (sqlite3_get_autocommit(db_.get()) == 0)
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return Classify(rc);
    }
  } else if (version != kSchemaVersion) {
    error = fmt::format("schema version {} where {} is expected", version, kSchemaVersion);
    return OpenFailure::BadContent;
  } else {
    // A dropped table held nothing that could be read; it is made again in place.
    rc = Exec(db_.get(),
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
              error);
    if (rc != SQLITE_OK) return Classify(rc);
  }

  return LoadValues(error, /*setAside=*/true);
}

PreferenceStore::OpenFailure PreferenceStore::LoadValues(std::string& error, bool setAside) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "SELECT rowid, key, type, value FROM prefs", -1, &raw, nullptr);
  const Statement select(raw);
  if (rc != SQLITE_OK) {
    error = sqlite3_errmsg(db_.get());
    // A missing table or column is a schema mismatch, not a passing problem.
    return (rc & 0xff) == SQLITE_ERROR ? OpenFailure::BadContent : Classify(rc);
  }
  std::vector<std::pair<std::int64_t, std::string>> unreadable;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto rowid = sqlite3_column_int64(raw, 0);
    if (sqlite3_column_type(raw, 1) != SQLITE_TEXT) {
      unreadable.emplace_back(rowid, "a row whose key is not text");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)),
                    static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
    const auto type = sqlite3_column_type(raw, 2) == SQLITE_INTEGER ? sqlite3_column_int64(raw, 2) : -1;
    const int storage = sqlite3_column_type(raw, 3);
    const auto number = sqlite3_column_int64(raw, 3);
    if (type == kTypeInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      values_.emplace(std::move(key), static_cast<int>(number));
    } else if (type == kTypeFloat && storage == SQLITE_INTEGER && number >= 0 &&
               number <= std::numeric_limits<std::uint32_t>::max()) {
      values_.emplace(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    } else if (type == kTypeString && storage == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 3));
      values_.emplace(std::move(key),
                      std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 3))));
    } else {
      unreadable.emplace_back(
          rowid, fmt::format("key '{}' has type {} with a value that does not fit it", key, type));
    }
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db_.get());
    return Classify(rc);
  }
  unreadableRows_ = static_cast<int>(unreadable.size());
  for (const auto& [rowid, why] : unreadable) {
    Console::LogError(fmt::format("Preferences: {}; it reads as absent{}", why,
                                  setAside ? " and is kept in the table prefs_unreadable" : ""));
  }
  if (setAside && !unreadable.empty()) SetAsideRows(unreadable);
  return OpenFailure::None;
}

void PreferenceStore::SetAsideRows(const std::vector<std::pair<std::int64_t, std::string>>& rows) {
  std::string error;
  if (Exec(db_.get(),
           "BEGIN IMMEDIATE;"
           "CREATE TABLE IF NOT EXISTS prefs_unreadable(key, type, value, reason TEXT);",
           error) != SQLITE_OK) {
    Console::LogError("Preferences: cannot set the unreadable rows aside: " + error);
    if (sqlite3_get_autocommit(db_.get()) == 0)
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  sqlite3_stmt* copy = nullptr;
  sqlite3_stmt* remove = nullptr;
  bool ok =
      sqlite3_prepare_v2(
          db_.get(), "INSERT INTO prefs_unreadable SELECT key, type, value, ?2 FROM prefs WHERE rowid = ?1",
          -1, &copy, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_.get(), "DELETE FROM prefs WHERE rowid = ?1", -1, &remove, nullptr) == SQLITE_OK;
  const Statement copyOwner(copy), removeOwner(remove);
  for (const auto& [rowid, why] : rows) {
    if (!ok) break;
    sqlite3_bind_int64(copy, 1, rowid);
    sqlite3_bind_text(copy, 2, why.data(), static_cast<int>(why.size()), SQLITE_STATIC);
    sqlite3_bind_int64(remove, 1, rowid);
    ok = sqlite3_step(copy) == SQLITE_DONE && sqlite3_step(remove) == SQLITE_DONE;
    sqlite3_reset(copy);
    sqlite3_reset(remove);
    sqlite3_clear_bindings(copy);
  }
  if (!ok) {
    error = sqlite3_errmsg(db_.get());
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    Console::LogError("Preferences: cannot set the unreadable rows aside: " + error);
    return;
  }
  if (Exec(db_.get(), "COMMIT", error) != SQLITE_OK) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    Console::LogError("Preferences: cannot set the unreadable rows aside: " + error);
  }
}

PreferenceStore::OpenFailure PreferenceStore::PrepareStatements(std::string& error) {
  const auto prepare = [this](Statement& target, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    target.reset(raw);
    return rc;
  };
  const std::array<std::pair<Statement*, const char*>, 7> statements = {{
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&update_, "UPDATE prefs SET type = ?2, value = ?3 WHERE key = ?1"},
      {&insert_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
      {&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  }};
  for (const auto& [target, sql] : statements) {
    const int rc = prepare(*target, sql);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_.get());
      return (rc & 0xff) == SQLITE_ERROR ? OpenFailure::BadContent : Classify(rc);
    }
  }
  return OpenFailure::None;
}

void PreferenceStore::Reset() {
  for (Statement* statement : {&begin_, &commit_, &rollback_, &update_, &insert_, &deleteKey_, &deleteAll_})
    statement->reset();
  db_.reset();
  file_.clear();
  retryFile_.clear();
  unreadableRows_ = 0;
  values_.clear();
  changedKeys_.clear();
  deleteAllPending_ = false;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PreferenceStore::GetInt(std::string_view key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  // A key that already holds a string takes the new text into that string:
  // the player record is written to its two keys every few frames, and a new
  // string for each would mean a large allocation and a second copy each time.
  const auto it = values_.find(key);
  auto* text = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
  if (text == nullptr) {
    Put(key, std::string(value));
    return;
  }
  if (*text == value) return;  // rewriting the same value every frame must not cost a save
  text->assign(value);
  MarkChanged(key);
}

void PreferenceStore::Put(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (SameValue(it->second, value)) {
    return;  // rewriting the same value every frame must not cost a save
  } else {
    it->second = std::move(value);
  }
  MarkChanged(key);
}

void PreferenceStore::MarkChanged(std::string_view key) {
  // Looked up first: emplace would build a node (and its key string) even for a key already listed.
  if (changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  MarkChanged(key);
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changedKeys_.clear();
  deleteAllPending_ = true;
}

bool PreferenceStore::RetryDue() {
  if (!SaveFailing()) return true;
  if (++callsSinceFailure_ < RetryEveryCalls) return false;
  callsSinceFailure_ = 0;
  return true;
}

void PreferenceStore::Save() {
  if (!HasUnsavedChanges() || !db_) return;
  std::string error;
  if (!retryFile_.empty()) {
    if (!ReachFile(error)) return;  // said once when the store opened; SaveFailing() stays true
  }
  if (WritePending(error)) {
    changedKeys_.clear();
    deleteAllPending_ = false;
    if (!loggedSaveError_.empty()) {
      Console::Log("Preferences: saving works again");
      loggedSaveError_.clear();
    }
    return;
  }
  if (sqlite3_get_autocommit(db_.get()) == 0) {
    std::string rollbackError;
    if (!Step(rollback_.get(), rollbackError)) error += "; rollback failed too: " + rollbackError;
  }
  if (error == loggedSaveError_) return;
  loggedSaveError_ = error;
  Console::LogError(
      fmt::format("Preferences: saving {} changed key(s){} to '{}' failed, kept for the next save: {}",
                  changedKeys_.size(), deleteAllPending_ ? " after deleting all" : "",
                  file_.empty() ? std::string(":memory:") : file_.string(), error));
}

bool PreferenceStore::WritePending(std::string& error) {
  if (!Step(begin_.get(), error)) return false;
  if (deleteAllPending_ && !Step(deleteAll_.get(), error)) return false;
  for (const std::string& key : changedKeys_) {
    const auto it = values_.find(key);
    const bool written = it != values_.end() ? WriteValue(key, it->second, error) : WriteDeletion(key, error);
    if (!written) return false;
  }
  return Step(commit_.get(), error);
}

bool PreferenceStore::WriteValue(const std::string& key, const Value& value, std::string& error) {
  // Almost every save rewrites keys the file already holds (the record's two
  // slots every few frames), so the row is updated in place first; an insert
  // (or an upsert, which builds the whole row for the insert it then gives up)
  // is only paid for a key that is new to the file.
  if (!BindValue(update_.get(), key, value, error) || !Step(update_.get(), error)) return false;
  if (sqlite3_changes(db_.get()) > 0) return true;
  return BindValue(insert_.get(), key, value, error) && Step(insert_.get(), error);
}

bool PreferenceStore::BindValue(sqlite3_stmt* statement, const std::string& key, const Value& value,
                                std::string& error) {
  int rc = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* number = std::get_if<int>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kTypeInt);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    // Stored as the bit pattern: SQLite turns NaN into NULL, so this is the
    // only form in which every float comes back exactly.
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kTypeFloat);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
  } else {
    const auto& text = std::get<std::string>(value);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kTypeString);
    if (rc == SQLITE_OK)
      rc = sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (rc != SQLITE_OK) {
    error = fmt::format("cannot bind the value of '{}': {}", key, sqlite3_errstr(rc));
    sqlite3_clear_bindings(statement);
    return false;
  }
  return true;
}

bool PreferenceStore::WriteDeletion(const std::string& key, std::string& error) {
  sqlite3_stmt* statement = deleteKey_.get();
  const int rc = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc != SQLITE_OK) {
    error = fmt::format("cannot bind the key '{}': {}", key, sqlite3_errstr(rc));
    return false;
  }
  return Step(statement, error);
}

bool PreferenceStore::Step(sqlite3_stmt* statement, std::string& error) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) error = sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  // Bound texts point into the value map; drop them before the map changes.
  sqlite3_clear_bindings(statement);
  return ok;
}

}  // namespace engine
