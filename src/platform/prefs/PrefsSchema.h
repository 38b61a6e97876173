#pragma once

#include <sqlite3.h>

#include <string>

// Whether a database can serve as the save, judged by how its prefs table behaves, not by how its
// text is spelled: the sqlite3 shell or a support tool may write the same table differently.
class PrefsSchema {
public:
    enum class Verdict { Serves, Empty, Unusable, Failed };
    struct Check {
        Verdict verdict = Verdict::Failed;
        // Unusable: what is wrong; Failed: the SQLite error that stopped the check.
        std::string reason;
        int rc = SQLITE_OK;
    };

    // Empty: no table at all, so the prefs table may be made. Serves: a prefs table with text
    // columns key (the only primary key) and type, a value column that keeps any kind, all three
    // NOT NULL; with tryWrites, also one that takes a row and refuses a type other than 'int' or
    // 'string' (tried in a savepoint that is rolled back). Other tables and indexes may sit beside it.
    static Check Inspect(sqlite3* db, bool tryWrites);
};
