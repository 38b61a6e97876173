#pragma once

// Every statement the store runs on its file, in one place, so the format tools rely on is plain.
namespace prefs_sql {

inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'string')), value NOT NULL)";
// Where the row of a key is and what kind its value is, without loading the value.
inline constexpr const char* kFindRow = "SELECT rowid, typeof(value) FROM prefs WHERE key = ?1";
inline constexpr const char* kReadRow = "SELECT type, value FROM prefs WHERE rowid = ?1";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kRename = "UPDATE prefs SET key = ?2 WHERE key = ?1";
inline constexpr const char* kKeyTaken = "SELECT 1 FROM prefs WHERE key = ?1";

// A prefs table or view of another tool's making, whose readable rows move into a table of the
// store's own: the rows a read could use, the later of two rows with one key winning.
inline constexpr const char* kCarryReadableRows =
    "CREATE TEMP TABLE prefs_carried AS SELECT CAST(key AS TEXT) AS key, type, value FROM main.prefs "
    "WHERE key IS NOT NULL AND type IN ('int', 'string') AND value IS NOT NULL";
inline constexpr const char* kCountCarried = "SELECT count(*) FROM temp.prefs_carried";
inline constexpr const char* kFillFromCarried =
    "INSERT OR REPLACE INTO main.prefs (key, type, value) SELECT key, type, value FROM temp.prefs_carried "
    "ORDER BY rowid; DROP TABLE temp.prefs_carried";

}  // namespace prefs_sql
