/*
 * Keeps registrations and credentials in SQLite over one connection, shared by all threads under
 * one mutex. The queries go through `Run`, which holds the mutex from preparing a statement until
 * it is finalized. `Database` opens the connection when first needed and takes no lock itself, so
 * its callers must hold the mutex.
 */
#include "server/base/store.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace orvale::server {
namespace {

// With a write-ahead log a commit survives the death of the process without making the relay wait for the disk.
constexpr auto Schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS registrations (
        user_id TEXT PRIMARY KEY,
        registered_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS credentials (
        digest TEXT PRIMARY KEY,
        account TEXT NOT NULL
    ) WITHOUT ROWID;
)";

}  // namespace

Store::~Store() {
    sqlite3_close(_database);
}

void Store::Open() {
    const std::scoped_lock lock(_mutex);
    Database();
}

bool Store::IsRegistered(std::string_view userId) {
    return Run("SELECT 1 FROM registrations WHERE user_id = ?", {userId}).has_value();
}

void Store::Register(std::string_view userId) {
    // A second registration changes nothing, and the row keeps its first date.
    Run("INSERT OR IGNORE INTO registrations (user_id) VALUES (?)", {userId});
}

std::optional<std::string> Store::AccountOf(std::string_view credentialDigest) {
    return Run("SELECT account FROM credentials WHERE digest = ?", {credentialDigest});
}

void Store::SetAccountOf(std::string_view credentialDigest, std::string_view account) {
    Run("INSERT OR REPLACE INTO credentials (digest, account) VALUES (?, ?)", {credentialDigest, account});
}

void Store::RenameCredential(std::string_view formerDigest, std::string_view credentialDigest) {
    // If the new digest already has a row, that row is deleted rather than failing the rename on
    // the primary key. An unknown former digest changes nothing.
    Run("UPDATE OR REPLACE credentials SET digest = ? WHERE digest = ?", {credentialDigest, formerDigest});
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const std::scoped_lock lock(_mutex);
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(Database(), sql, -1, &prepared, nullptr);
    // Declared after the lock, so it is finalized before the mutex is released, also when this
    // throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    for (int index = 1; const auto value : values) {
        if (status != SQLITE_OK) break;
        // SQLite counts parameters from 1. `SQLITE_STATIC` makes it keep the pointer without
        // copying, which holds because the caller's text outlives the statement.
        status = sqlite3_bind_text(prepared, index++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    if (status == SQLITE_OK) status = sqlite3_step(prepared);

    if (status == SQLITE_DONE) return std::nullopt;
    // The text belongs to the statement, and is copied into the result before that is finalized.
    if (status == SQLITE_ROW) return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    throw std::runtime_error(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_database)));
}

sqlite3* Store::Database() {
    if (_database) return _database;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path());

    sqlite3* opened = nullptr;
    const int status = sqlite3_open(_file.empty() ? ":memory:" : _file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails; it is owned at once, so that it can
    // supply the message and still be closed.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK || sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(opened)));
    }
    // Set only after the schema has run, so the next call after a failure tries again from the
    // start.
    return _database = database.release();
}

}  // namespace orvale::server
