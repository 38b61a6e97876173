#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

// Moves the rows a read can use out of another tool's prefs table or view into a table of the
// store's own schema, inside the caller's write transaction, once the file as it was is kept
// beside it as "<name>.before-migration-<UTC time>". Other tables of the file stay as they are.
class PrefsMigration {
public:
    enum class Outcome { Carried, NothingReadable, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // Carried: the rows carried and where the file was kept; Failed: why it stopped.
        int rows = 0;
        std::filesystem::path kept;
        std::string reason;
        int rc = SQLITE_OK;
    };

    // On any outcome but Carried the caller rolls the transaction back.
    static Result Run(sqlite3* db, const std::filesystem::path& file, bool view);
};
