#pragma once

#include "base/UniqueFd.h"
#include "protocol/BoardRequests.h"
#include "protocol/SystemRequests.h"
#include "protocol/VideoRequests.h"
#include "protocol/WindowRequests.h"

#include <array>
#include <optional>

// Every thread of every program has a socket of its own to the host. It sends one request and waits for the
// reply, so the host always knows which threads are waiting, and for what: the manual clock rests on that. Only
// while the clock keeps the machine's pace may a thread sleep on its own, saying so on its SleepPage.
namespace wire {

// clang-format off
using AnyRequest = std::variant<
    Sleep, StartThread, StopThread, EndThread, OpenSleepPage, Wait, CloseHandle, OpenEvent, SignalEvent, SetEventData,
    StartProcess, ListProcesses, TerminateProcess, GetProcessEnd, OpenPowerQueue, ReadQueue,
    GetTime, OpenClockPage, SetLocalTime, GetTimeZone, SetTimeZone, GetFreeMemory, Reboot, EndStartLock, DebugText,
    OpenStoragePage, OpenVolume, OpenKey, QueryValue, SetValue, DeleteValue, ListSubkeys, FlushRegistry,

    CreateWindow, DestroyWindow, MoveWindow, StackWindow, ShowWindow, EnableWindow, ShapeWindow,
    SetCaption, GetCaption, FindWindow, SetForeground, GetForeground, SetFocus, SetOwner, Damage, SetPaintDue,
    ShowWaitCursor, SetTimer, RegisterMessage, PostMessage, PostQuit, SendMessage, NextMessage,

    MapRegisters, WriteRegister, OpenPowerPage, OpenDevice, ControlDevice,
    GetOverlayCaps, OpenVideoPort, StartVideo, StopVideo, PlaceVideo,
    GetPortSettings, ConfigurePort, ReadPort, WritePort, WaitPort, PurgePort,
    OpenSound, ControlSound, FlushSound, WaitSound, SetWaveVolume, ReloadAudioSettings>;
// clang-format on

Bytes Encode(const AnyRequest& request);
Bytes Encode(const AnyReply& reply);
std::optional<AnyRequest> DecodeRequest(ByteView packet);
std::optional<AnyReply> DecodeReply(ByteView packet);

inline constexpr std::size_t kLargestPacket = 64 * 1024;

// A packet may carry one descriptor.
bool SendPacket(const UniqueFd& socket, ByteView packet, const UniqueFd& attachment = {});

// Where a packet is received. Each receiving thread has its own; the host's one thread keeps one, and each thread of
// a program one in its own storage, which the host's threads do not carry: the small stacks that libraries give
// their threads (SDL's for the sound, among them) would have no room left.
using PacketBuffer = std::array<std::uint8_t, kLargestPacket>;

// The packet, in the buffer, valid until the next is received into it; empty when the other side has gone, or
// when none has come and the caller would rather not wait (errno is then EAGAIN). A descriptor that came with it is
// taken only when there is a place for it.
enum class WaitForPacket { Yes, No };
ByteView ReceivePacket(const UniqueFd& socket, PacketBuffer& buffer, UniqueFd* attachment = nullptr,
                       WaitForPacket wait = WaitForPacket::Yes);

}
