#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

// Runs sql, giving each row to readRow; the SQLite result code of the whole run (SQLITE_OK when
// every row was read).
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& readRow);

// SQLite's message for the failure rc of the last call on db, with the system's reason when the
// failure came from the system ("disk I/O error: File too large"). Taken right where the call
// failed, before a rollback can replace it.
std::string SqliteError(sqlite3* db, int rc);

// Text of a column, "" for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);
