#pragma once

// Every statement the store runs on its file, in one place, so the format tools rely on is plain.
namespace prefs_sql {

inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'string')), value NOT NULL)";
inline constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kRename = "UPDATE prefs SET key = ?2 WHERE key = ?1";

}  // namespace prefs_sql
