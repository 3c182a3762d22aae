#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace host {

// The device's registry, in SQLite. Keys are whole paths ("HKLM\nls") that ignore case and doubled
// backslashes; subkeys are listed in the order of their creation.
class Registry {
public:
    using Name = std::u16string_view;

    static constexpr std::uint32_t kText = 1;
    static constexpr std::uint32_t kBinary = 3;
    static constexpr std::uint32_t kNumber = 4;

    struct Value {
        std::uint32_t type;
        Bytes bytes;
    };

    // A damaged file is set aside and a new one begun.
    explicit Registry(const std::filesystem::path& file);
    ~Registry();

    bool HasKey(Name key);
    bool CreateKey(Name key);
    void DeleteKey(Name key);
    std::vector<std::u16string> Subkeys(Name key);

    std::optional<Value> Get(Name key, Name name);
    bool Set(Name key, Name name, const Value& value); // creates the key when it is missing
    bool DeleteValue(Name key, Name name);
    std::optional<std::uint32_t> GetNumber(Name key, Name name);
    bool SetNumber(Name key, Name name, std::uint32_t number) { return Set(key, name, {kNumber, BytesOf(number)}); }

    // Runs the changes as one: all of them are stored or none.
    bool Together(const std::function<bool()>& changes);

    // Whether the disk took it. Every change is on the disk already when Set returns; this only folds them in.
    bool Flush();

    // Reads the image's *.ini files; image/Registry/platform.ini describes their form.
    void Seed(const std::filesystem::path& folder);

private:
    void SeedLine(std::string_view line, std::u16string& key);

    class Database;
    std::unique_ptr<Database> m_database;
};

}
