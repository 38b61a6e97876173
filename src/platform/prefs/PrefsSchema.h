#pragma once

#include <sqlite3.h>

#include <string>

// Whether a database can serve as the save, judged by how its prefs table behaves, not by how its
// text is spelled: the sqlite3 shell or a support tool may write the same table differently.
class PrefsSchema {
public:
    enum class Verdict { Serves, Empty, Foreign, IgnoresWrites, Unusable, Failed };
    struct Check {
        Verdict verdict = Verdict::Failed;
        // Foreign, IgnoresWrites, Unusable: what is wrong; Failed: the SQLite error that stopped the check.
        std::string reason;
        int rc = SQLITE_OK;
        // Foreign: prefs is a view, not a table.
        bool view = false;
    };

    // Empty: no table at all, so the prefs table may be made. Serves: a prefs table with row ids,
    // text columns key (the only primary key) and type, a value column that keeps any kind, all
    // three NOT NULL; with tryWrites, also one whose written, changed and deleted rows read back so
    // and that refuses a type other than 'int' or 'string' (tried in a savepoint that is rolled
    // back). IgnoresWrites: such a table whose writes do not stay. Foreign: a prefs table or view
    // whose key, type and value can be read but that does not serve. Unusable: no prefs to read.
    // Other tables and indexes may sit beside it.
    static Check Inspect(sqlite3* db, bool tryWrites);
};
