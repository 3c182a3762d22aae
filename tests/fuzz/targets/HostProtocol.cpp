#include "host/board/Board.h"
#include "host/kernel/Spawn.h"
#include "tests/fuzz/Target.h"
#include "tests/support/Paths.h"

#include <climits>
#include <fcntl.h>
#include <memory>

namespace fuzz {
namespace {

using namespace host;

// A whole host whose image has no programs, so that nothing that is asked of it can start one.
struct BareHost {
    static fs::path EmptyImage(const fs::path& image)
    {
        for (const char* part : {"Windows", "ResidentFlash", "Registry"})
            fs::create_directories(image / part);
        return image;
    }

    BareHost()
    {
        state.RefreshFlash();
        kernel.Boot();
        kernel.storage.SetFlashFull(true); // or the registry would grow without end
    }

    void LetTimePass()
    {
        kernel.clock.StepTowards(kernel.clock.Now() + 50ms);
        loop.Post([this] { loop.Stop(); });
        loop.Run();
    }

    tests::TemporaryFolder folder;
    StateFolder state{folder / "state", EmptyImage(folder / "image")};
    EventLoop loop;
    Kernel kernel{loop, state, Clock::Kind::Manual, 256};
    Board board{kernel};
};

// Requests, each after a byte with its length.
Bytes Conversation(const std::vector<wire::AnyRequest>& requests)
{
    Bytes input;
    for (const wire::AnyRequest& request : requests) {
        const Bytes packet = wire::Encode(request);
        input.push_back(packet.size());
        input.insert(input.end(), packet.begin(), packet.end());
    }
    return input;
}

// Window ids differ from run to run, so 1 stands for the window that was created last.
constexpr wire::WindowId kOwn = 1;

std::vector<Bytes> Conversations()
{
    using namespace wire;
    const CreateWindow window{0, u"class", u"caption", kScreen, Layer::Normal};
    return {
        Conversation({window, ShowWindow{kOwn, true}, SetForeground{kOwn}, Damage{kOwn, kScreen}, SetTimer{kOwn, 1, 10},
                      CreateWindow{kOwn, {}, {}, {5, 5, 50, 50}, Layer::Overlay}, ShapeWindow{kOwn, {{0, 0, 9, 9}}},
                      MoveWindow{kOwn, {1, 2, 3, 4}}, StackWindow{kOwn, StackWindow::Place::Bottom}, SetFocus{kOwn},
                      NextMessage{NextMessage::Until::Message}, DestroyWindow{kOwn}}),
        Conversation({window, SendMessage{{kOwn, 1024}}, NextMessage{NextMessage::Until::Result, true, 5},
                      RegisterMessage{u"name"}, PostMessage{{0xFFFF, 16}}, PostQuit{0}, FindWindow{{}, u"caption"}}),
        Conversation({OpenEvent{u"_RIVOZ_AUDIO_VOL_EVENT", false, true}, SetEventData{1, 4}, SignalEvent{1, true},
                      Wait{1, 10, true}, StartThread{}, StopThread{2}, OpenPowerQueue{5}, ReadQueue{3, 0},
                      CloseHandle{1}}),
        Conversation({OpenKey{u"HKLM\\nls", true}, QueryValue{u"HKLM\\Init", u"Runs"}, ListSubkeys{u"HKLM"},
                      SetLocalTime{1}, GetTime{}, OpenVolume{1}, StartProcess{u"\\Windows\\a.exe", {}}, EndThread{}}),
        Conversation({MapRegisters{0xAB090000, 1536}, WriteRegister{0xAB060020, 0x0F0F0800, ~0U},
                      WriteRegister{0xAB06001C, 0xE000, 0xE000}, OpenDevice{u"COM2:"}, GetPortSettings{1},
                      ConfigurePort{1, {.baud = 9600, .dataBits = 9}},
                      WritePort{1, {0x74, 1, 1, 0, 0xE1, 0, 1, 0, 0x4F, 1}}, ReadPort{1, 2}, OpenDevice{u"bkl1:"},
                      ControlDevice{2, 0x220004, {5, 0, 0, 0}}}),
        Conversation({OpenSound{100, true}, ControlSound{1, true, 0.5F}, WaitSound{1, 0, 10}, FlushSound{1}}),
    };
}

Bytes WithOwnWindow(ByteView packet, wire::WindowId own)
{
    auto request = wire::DecodeRequest(packet);
    if (!request)
        return {packet.begin(), packet.end()};
    const auto replace = [&](wire::WindowId& id) { id = id == kOwn ? own : id; };
    std::visit(
        [&](auto& fields) {
            if constexpr (requires { fields.window; })
                replace(fields.window);
            if constexpr (requires { fields.parent; })
                replace(fields.parent);
            if constexpr (requires { fields.overlay; })
                replace(fields.overlay);
            if constexpr (requires { fields.message; })
                replace(fields.message.window);
        },
        *request);
    return wire::Encode(*request);
}

void Converse(ByteView input)
{
    static BareHost bare;
    Scheduler& scheduler = bare.kernel.scheduler;
    const auto process = std::make_shared<Process>(INT_MAX, "Fuzzer.exe"); // no process has that id
    auto sockets = ThreadSockets();
    fcntl(sockets.second.Get(), F_SETFL, O_NONBLOCK);
    const auto thread = scheduler.AddThread(process, std::move(sockets.first));

    std::vector<UniqueFd> received;
    const auto buffer = std::make_unique<wire::PacketBuffer>();
    wire::WindowId own = 0;
    while (!input.empty() && thread->Socket() && !process->IsDying()) {
        const ByteView packet = input.subspan(1, std::min<std::size_t>(input[0], input.size() - 1));
        input = input.subspan(1 + packet.size());
        scheduler.Dispatch(*thread, WithOwnWindow(packet, own));
        const auto reply = wire::DecodeReply(wire::ReceivePacket(sockets.second, *buffer, &received.emplace_back()));
        if (const auto* number = reply ? std::get_if<wire::Number>(&*reply) : nullptr; number && received.back())
            own = number->value;
        bare.LetTimePass();
    }
    scheduler.EndThreadsOf(*process);
    process->Bury(0);
    Require(bare.kernel.desktop.Root().children.empty());
}

const Target kHostProtocol("host-protocol", Conversations, Converse);

}
}
