#include "host/kernel/Registry.h"

#include "base/Unicode.h"
#include "host/kernel/Errors.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <utility>

namespace host {

namespace fs = std::filesystem;

class Registry::Database {
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit Database(const fs::path& file)
    {
        sqlite3_open(file.c_str(), &m_handle);
        sqlite3_busy_timeout(m_handle, 2000);
    }

    ~Database()
    {
        for (const auto& [sql, statement] : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_handle);
    }

    bool Prepare()
    {
        // Every commit reaches the disk before its caller hears of it, so that nothing the device has reported as
        // stored is lost to a power cut.
        return Run("PRAGMA quick_check") == Rows{{"ok"}} && Run("PRAGMA synchronous = FULL") &&
               Run("PRAGMA journal_mode = WAL") &&
               Run("CREATE TABLE IF NOT EXISTS keys (path BLOB UNIQUE, parent BLOB, name BLOB)") &&
               Run("CREATE TABLE IF NOT EXISTS data (key BLOB, name BLOB, type BLOB, bytes BLOB, UNIQUE (key, name))");
    }

    // Nothing when the statement failed.
    std::optional<Rows> Run(const char* sql, std::initializer_list<std::string> parameters = {})
    {
        sqlite3_stmt*& statement = m_statements[sql];
        if (!statement && sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        int index = 0;
        for (const std::string& parameter : parameters)
            sqlite3_bind_blob64(statement, ++index, parameter.data(), parameter.size(), SQLITE_TRANSIENT);
        Rows rows;
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.push_back(Row(statement));
        return sqlite3_reset(statement) == SQLITE_OK ? std::optional(std::move(rows)) : std::nullopt;
    }

private:
    static std::vector<std::string> Row(sqlite3_stmt* statement)
    {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* first = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(first, first + sqlite3_column_bytes(statement, column));
        }
        return row;
    }

    sqlite3* m_handle = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
};

namespace {

std::vector<std::u16string_view> Steps(std::u16string_view key)
{
    std::vector<std::u16string_view> steps;
    for (std::size_t at = 0, end = 0; (at = key.find_first_not_of(u'\\', end)) != key.npos;) {
        end = key.find(u'\\', at);
        steps.push_back(key.substr(at, end - at));
    }
    return steps;
}

std::string Folded(std::u16string_view name)
{
    return ToUtf8(ToLower(name));
}

std::string PathOf(std::u16string_view key)
{
    std::string path;
    for (const auto step : Steps(key))
        path += Folded(step) + '\\';
    return path;
}

fs::path SetAside(const fs::path& file)
{
    fs::path aside = fs::path(file) += ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = fs::path(file) += fmt::format(".damaged-{}", number);
    for (const char* part : {"", "-wal", "-shm"}) {
        std::error_code missing;
        fs::rename(fs::path(file) += part, fs::path(aside) += part, missing);
    }
    return aside;
}

Registry::Value ParseValue(std::string_view text)
{
    if (text.starts_with('"'))
        return {Registry::kText, ToWideBytes(ToUtf16(text.substr(1, text.size() - 2)))};
    Bytes bytes;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        Append(bytes, static_cast<std::uint32_t>(std::stoll(word, nullptr, 0)));
    return {bytes.size() == 4 ? Registry::kNumber : Registry::kBinary, bytes};
}

}

Registry::Registry(const fs::path& file) : m_database(std::make_unique<Database>(file))
{
    if (m_database->Prepare())
        return;
    m_database.reset();
    const fs::path aside = SetAside(file);
    m_database = std::make_unique<Database>(file);
    if (!m_database->Prepare())
        throw Refusal("cannot create the registry {}", file.string());
    fmt::print(stderr, "korvel: the registry was damaged and is rebuilt; the old one is kept as {}\n", aside.string());
}

Registry::~Registry() = default;

bool Registry::HasKey(Name key)
{
    const auto rows = m_database->Run("SELECT 1 FROM keys WHERE path = ?", {PathOf(key)});
    return rows && !rows->empty();
}

bool Registry::CreateKey(Name key)
{
    constexpr std::size_t kLongestKey = 512;
    if (key.size() > kLongestKey)
        return false;
    std::string parent;
    return HasKey(key) || std::ranges::all_of(Steps(key), [&](Name step) {
               const std::string path = parent + Folded(step) + '\\';
               return m_database
                   ->Run("INSERT OR IGNORE INTO keys VALUES (?, ?, ?)",
                         {path, std::exchange(parent, path), ToUtf8(step)})
                   .has_value();
           });
}

void Registry::DeleteKey(Name key)
{
    m_database->Run("DELETE FROM keys WHERE instr(path, ?) = 1", {PathOf(key)});
    m_database->Run("DELETE FROM data WHERE instr(key, ?) = 1", {PathOf(key)});
}

std::vector<std::u16string> Registry::Subkeys(Name key)
{
    std::vector<std::u16string> names;
    const auto rows = m_database->Run("SELECT name FROM keys WHERE parent = ? ORDER BY rowid", {PathOf(key)});
    for (const auto& row : rows.value_or(Database::Rows()))
        names.push_back(ToUtf16(row[0]));
    return names;
}

std::optional<Registry::Value> Registry::Get(Name key, Name name)
{
    const auto rows =
        m_database->Run("SELECT type, bytes FROM data WHERE key = ? AND name = ?", {PathOf(key), Folded(name)});
    if (!rows || rows->empty())
        return std::nullopt;
    const auto& row = rows->front();
    return Value{ReadAt<std::uint32_t>(AsBytes(row[0])), Bytes(row[1].begin(), row[1].end())};
}

bool Registry::Set(Name key, Name name, const Value& value)
{
    return CreateKey(key) && m_database->Run("INSERT OR REPLACE INTO data VALUES (?, ?, ?, ?)",
                                             {PathOf(key), Folded(name), std::string(AsText(BytesOf(value.type))),
                                              std::string(AsText(value.bytes))});
}

bool Registry::DeleteValue(Name key, Name name)
{
    return m_database->Run("DELETE FROM data WHERE key = ? AND name = ?", {PathOf(key), Folded(name)}).has_value();
}

std::optional<std::uint32_t> Registry::GetNumber(Name key, Name name)
{
    const auto value = Get(key, name);
    return value && value->type == kNumber ? std::optional(ReadAt<std::uint32_t>(value->bytes)) : std::nullopt;
}

bool Registry::Together(const std::function<bool()>& changes)
{
    if (!m_database->Run("BEGIN"))
        return false;
    if (changes() && m_database->Run("COMMIT"))
        return true;
    m_database->Run("ROLLBACK");
    return false;
}

bool Registry::Flush()
{
    return m_database->Run("PRAGMA wal_checkpoint(PASSIVE)").has_value();
}

void Registry::Seed(const fs::path& folder)
{
    const std::set<fs::path> files(fs::directory_iterator(folder), {});
    m_database->Run("BEGIN");
    for (const fs::path& file : files) {
        std::ifstream lines(file);
        std::u16string key;
        for (std::string line; std::getline(lines, line);)
            SeedLine(line, key);
    }
    m_database->Run("COMMIT");
}

void Registry::SeedLine(std::string_view line, std::u16string& key)
{
    if (line.starts_with('[')) {
        key = ToUtf16(line.substr(1, line.size() - 2));
        CreateKey(key);
    } else if (const auto sign = line.find("= "); sign != line.npos && !line.starts_with('#')) {
        const bool always = line[sign - 1] == ':';
        const auto name = ToUtf16(line.substr(0, sign - (always ? 2 : 1)));
        if (always || !Get(key, name))
            Set(key, name, ParseValue(line.substr(sign + 2)));
    }
}

}
