#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Runs sql on the file with a connection of its own, the way a tool or a second process would.
inline int ExecOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Every row as "key|type|value", in key order, read the way the sqlite3 shell would.
inline std::vector<std::string> RowsOf(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT key || '|' || type || '|' || value FROM prefs ORDER BY key",
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(values[0] != nullptr ? values[0] : "NULL");
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

// The first column of the first row sql gives, "" without one, read the way the sqlite3 shell would.
inline std::string FirstText(const std::filesystem::path& file, const std::string& sql) {
    std::string text;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
                return 1;
            },
            &text, nullptr);
    }
    sqlite3_close(db);
    return text;
}

// Runs body in a child process and returns what it returns, or a note when the child could not
// finish it: a test may change what the whole process meets (its user, its mounts, its limits).
inline std::string InChild(const std::function<std::string()>& body) {
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string result = body();
        ssize_t written = write(fds[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n = 0; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child run failed";
}

// Runs body where file modes apply: as root, in a child process that became "nobody". Returns
// what body returns, or a note when the child could not run it.
inline std::string AsUnprivilegedUser(const std::function<std::string()>& body) {
    if (geteuid() != 0) return body();
    return InChild([&] { return setgid(65534) == 0 && setuid(65534) == 0 ? body() : "could not drop root"; });
}
