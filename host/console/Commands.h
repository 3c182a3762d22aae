#pragma once

#include "host/console/CommandTable.h"
#include "host/console/Device.h"
#include "host/console/Recorder.h"

namespace host {

// What `korvel ctl` does on the device. A command is a row of steps, and the device settles before each and after
// the last. Its name and arguments are those of the command table.
class Commands {
public:
    using Words = CommandWords;
    using Finish = std::function<void(bool ok, const std::string& output)>;

    explicit Commands(Device& device);

    // One at a time: the next may follow when this one has finished.
    void Run(const Words& words, Finish finish);

private:
    using Step = std::function<void(const Words&)>;

    void AddInput();
    void AddStorageAndPower();
    void AddOutsiders();
    void AddObservation();
    void Add(std::string_view name, Step firstStep);

    void Then(Action step) { m_nextStep = std::move(step); }
    void TakeStep();
    void Begin(const Words& words);

    void Advance(Duration until);
    wire::Message ParseMessage(const Words& arguments);
    std::string ListWindows() const;

    Device& m_device;
    Kernel& m_kernel;
    Recorder m_recorder;
    std::map<std::string_view, Step> m_firstSteps;
    Action m_nextStep;
    Finish m_finish;
    std::string m_output;
};

}
