#pragma once

#include "host/kernel/Errors.h"
#include "host/kernel/EventLoop.h"
#include "host/kernel/Numbers.h"

#include <algorithm>
#include <map>
#include <string>

namespace host {

// The state of a chip or driver that can be made to fail.
enum class Health { Ok, Silent, Absent };

// Everything on the board that `set` and `get` reach by name: input lines, readings and faults.
class Lines {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    void Add(const std::string& name, Getter get, Setter set = {});
    void AddReading(const std::string& name, std::function<std::int64_t()> get);
    void AddNumber(const std::string& name, int& value, int least, int most, const Action& changed = {});
    void AddSwitch(const std::string& name, bool& value, const Action& changed = {});
    void AddHealth(const std::string& name, Health& health, const Action& changed = {});

    // The words are in the order of the enumerators.
    template <class Choice>
    void AddChoice(const std::string& name, Choice& value, const std::vector<std::string>& words,
                   const Action& changed = {})
    {
        Add(
            name, [&value, words] { return words[static_cast<std::size_t>(value)]; },
            [&value, words, changed](const std::string& word) {
                value = static_cast<Choice>(IndexOf(word, words));
                if (changed)
                    changed();
            });
    }

    std::string Get(const std::string& name) const;
    void Set(const std::string& name, const std::string& value) const;
    std::vector<std::string> Names() const;

private:
    struct Line {
        Getter get;
        Setter set;
    };

    static std::size_t IndexOf(const std::string& word, const std::vector<std::string>& words);
    enum class Use { Read, Set };
    const Line& Find(const std::string& name, Use use) const;

    std::map<std::string, Line> m_lines;
};

}
