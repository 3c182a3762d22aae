#pragma once

#include "platform/Types.h"

#include <functional>

namespace tunerflash {

// The line to the module, as the update needs it.
class CFwLine {
public:
    virtual ~CFwLine() = default;

    virtual bool Write(ByteView bytes) = 0;

    // The next byte; nothing when none has come within that time.
    virtual std::optional<BYTE> ReadByte(DWORD milliseconds) = 0;
    virtual void DiscardUnread() = 0;

    virtual DWORD Now() const = 0;
    virtual void Pause(DWORD milliseconds) = 0;
};

Bytes StartFrame(DWORD imageSize);

// The first block has the index 0; the last is padded with zeros.
Bytes XmodemBlock(ByteView image, std::size_t index);

// Announces an image to the module, sends it, and waits until the module has stored it. Every wait has its limit.
class CFwUpdate {
public:
    enum class Stage { Sending, Storing };

    // It is told of each stage at 0 percent, and then whenever the percentage changes.
    using Progress = std::function<void(Stage, int percent)>;

    CFwUpdate(CFwLine& line, Progress progress) : m_line(line), m_progress(std::move(progress)) {}

    // True only when the module has reported the image stored.
    bool Update(ByteView image);

private:
    enum class Reply { None, Accepted, Ready };

    bool Announce(DWORD imageSize);
    Reply WaitForReply(DWORD deadline);
    bool SendXmodem(ByteView image);
    bool SendBlock(ByteView block);
    bool WaitUntilStored();

    std::optional<BYTE> WaitForOneOf(std::initializer_list<BYTE> wanted, DWORD milliseconds);
    DWORD TimeLeft(DWORD deadline) const;
    void Report(Stage stage, std::size_t percent);

    CFwLine& m_line;
    Progress m_progress;
    std::optional<std::pair<Stage, std::size_t>> m_reported;
};

}
