#pragma once

#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace orvale::server {

/// All that the server remembers, in one SQLite file: registered players, and which credential leads to which account.
/// The file is opened at first use. Any thread may call; a failure throws `std::runtime_error`.
class Store {
public:
    /// An empty path keeps everything in memory.
    explicit Store(std::filesystem::path file = {}) : _file(std::move(file)) {}
    ~Store();

    /// Opens the file now, to learn early that it cannot be used.
    void Open();

    bool IsRegistered(std::string_view userId);
    void Register(std::string_view userId);

    std::optional<std::string> AccountOf(std::string_view credentialDigest);
    void SetAccountOf(std::string_view credentialDigest, std::string_view account);
    /// Whatever the first digest led to, the second now does, and the first leads nowhere.
    void RenameCredential(std::string_view formerDigest, std::string_view credentialDigest);

private:
    /// Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> values);
    sqlite3* Database();

    std::filesystem::path _file;
    std::mutex _mutex;
    sqlite3* _database = nullptr;
};

}  // namespace orvale::server
