#pragma once

#include "host/console/Device.h"
#include "host/console/Recorder.h"

namespace host {

// What `korvel ctl` can do. A command is a row of steps, and the device settles before each and after the last.
class Commands {
public:
    using Words = std::vector<std::string>;
    using Finish = std::function<void(bool ok, const std::string& output)>;

    explicit Commands(Device& device);

    // One at a time: the next may follow when this one has finished.
    void Run(const Words& words, Finish finish);

private:
    struct Command {
        std::string usage;
        std::size_t leastArguments;
        std::size_t mostArguments;
        std::function<void(const Words&)> firstStep;
    };

    void AddInput();
    void AddStorageAndPower();
    void AddOutsiders();
    void AddObservation();
    void Add(const std::string& name, Command command) { m_commands[name] = std::move(command); }

    void Then(Action step) { m_nextStep = std::move(step); }
    void TakeStep();
    void Begin(const Words& words);

    void Advance(Duration until);
    wire::Message ParseMessage(const Words& arguments);
    std::string ListWindows() const;

    Device& m_device;
    Kernel& m_kernel;
    Recorder m_recorder;
    std::map<std::string, Command> m_commands;
    Action m_nextStep;
    Finish m_finish;
    std::string m_output;
};

}
