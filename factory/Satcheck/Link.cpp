#include "factory/Satcheck/Link.h"

#include "factory/Satcheck/Nmea.h"
#include "platform/Debug.h"

namespace satcheck {
namespace {

using namespace std::string_view_literals;
using enum LinkNews::Kind;

constexpr DWORD kBaudRate = 9600;
constexpr DWORD kReadTime = 5000;
constexpr DWORD kWriteTime = 5000;
constexpr CStringView kPort = u"COM1:";
constexpr int kEmptyReads = 10;
constexpr int kAttempts = 10;

// The receiver maker's own commands. The second goes out with its terminator.
constexpr std::string_view kWakeUpCommands[] = {"$PPLMN,1,1,1,1,0,1,1,0\r\n"sv, "$PPLMC,80,4\r\n\0"sv};

bool WakeUp(const CSerialPort& port)
{
    constexpr std::size_t kMostBytes = 127;
    for (const std::string_view command : kWakeUpCommands) {
        port.Write(AsBytes(command));
        Sleep(200);
    }

    std::string heard;
    for (int empty = 0; !heard.ends_with("$GP");) {
        if (empty == kEmptyReads || heard.size() == kMostBytes)
            return false;
        const auto byte = port.Read(1);
        if (!byte) {
            DebugPrint("ReadFile error.\n");
            return false;
        }
        heard += AsText(*byte);
        empty += byte->empty();
    }
    DebugPrint("# Prepare for communication complete! #\n# cur baudrate={:8}          ({:02x}) #\n", kBaudRate,
               static_cast<BYTE>(heard.back()));
    return true;
}

}

void CGpsLink::Open(HWND window)
{
    if (m_bActive.exchange(true))
        return;
    m_thread.Join();
    m_window = window;
    m_thread = CWinThread([this] { CreateCommPortThreadFunc(); });
}

void CGpsLink::CreateCommPortThreadFunc()
{
    CSerialPort port = PrepareCommunication();
    const bool connected = static_cast<bool>(port);
    Tell({connected ? Connected : NoModule});
    DebugPrint("Finish CreateCommPortThreadFunc\n");
    if (connected)
        CommReadThreadFunc(port);

    port = {};
    m_bActive = false;
    if (connected && !CWinThread::StopRequested())
        PostMessage(m_window, WM_COMMAND, ID_GPS_OPENPORT);
}

void CGpsLink::Close()
{
    m_thread.Stop();
    const std::lock_guard guard(m_lock);
    if (m_savedTimeouts)
        CSerialPort(kPort).SetCommTimeouts(*std::exchange(m_savedTimeouts, std::nullopt));
}

CSerialPort CGpsLink::PrepareCommunication()
{
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (CSerialPort port = CreateCommPort(); port && WakeUp(port))
            return port;
        DebugPrint("!! try Create CommOpen({})\n", attempt);
        Tell({Retrying});
        if (!Sleep(1000)) {
            DebugPrint("Exit CommPort Thread!! (0)\n");
            return {};
        }
        DebugPrint("## Changing baudrate from {0} to {0}\n", kBaudRate); // all three models speak the one rate
    }
    DebugPrint("Try CreateCommPort Fail.\n");
    return {};
}

CSerialPort CGpsLink::CreateCommPort()
{
    const std::string rule(28, '=');
    for (const std::string& line : {rule, std::string("CreateCommPort.............."), rule})
        Tell({Banner, line});
    CSerialPort port(kPort);
    if (!port) {
        DebugPrint("CommPort is invalid.\n");
        return {};
    }
    // Those of a later attempt would be the link's own.
    if (const std::lock_guard guard(m_lock); !m_savedTimeouts)
        m_savedTimeouts = port.GetCommTimeouts();
    if (!port.SetCommTimeouts({MAXDWORD, MAXDWORD, kReadTime, 0, kWriteTime})) {
        DebugPrint("Setting comm. timeouts.\n");
        return {};
    }
    auto state = port.GetCommState();
    if (!state) {
        DebugPrint("Getting Comms. State.\n");
        return {};
    }
    Sleep(100);
    state->BaudRate = kBaudRate;
    state->ByteSize = 8;
    state->fDtrControl = DTR_CONTROL_DISABLE;
    state->fRtsControl = RTS_CONTROL_DISABLE;
    if (!port.SetCommState(*state)) {
        DebugPrint("Setting Comms. State.\n");
        return {};
    }
    return port;
}

// Until the port fails, the receiver falls silent or the thread is stopped.
void CGpsLink::CommReadThreadFunc(const CSerialPort& port)
{
    constexpr DWORD kChunk = 1024;
    CNmeaLines lines;
    for (int empty = 0; empty < kEmptyReads;) {
        const auto bytes = port.Read(kChunk);
        if (CWinThread::StopRequested())
            return DebugPrint("Exit Thread!! (0)\n");
        if (!bytes)
            return DebugPrint("PostMessage !ReadFile\n");
        empty = bytes->empty() ? empty + 1 : 0;
        if (empty)
            lines = {};
        for (const char byte : AsText(*bytes))
            if (auto line = lines.Feed(byte))
                Tell({Sentence, std::move(*line)});
    }
}

// The window may be busy for seconds; sentences beyond what a receiver sends in that time are dropped.
void CGpsLink::Tell(LinkNews news)
{
    constexpr std::size_t kMostNews = 1000;
    std::unique_lock guard(m_lock);
    const bool first = m_news.empty();
    if (news.kind != Sentence || m_news.size() < kMostNews)
        m_news.push_back(std::move(news));
    guard.unlock();
    if (first)
        PostMessage(m_window, UM_LINK_NEWS);
}

std::vector<LinkNews> CGpsLink::TakeNews()
{
    const std::lock_guard guard(m_lock);
    return std::exchange(m_news, {});
}

}
