#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

// Runs sql, giving each row to readRow; the SQLite result code of the whole run (SQLITE_OK when
// every row was read).
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& readRow);

// Text of a column, "" for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);
