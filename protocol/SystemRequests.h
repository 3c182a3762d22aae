#pragma once

#include "protocol/Replies.h"

// Threads, processes, events, time, storage and the registry.
namespace wire {

// The descriptor on which a new process finds the socket of its first thread.
inline constexpr int kFirstThreadSocket = 3;
inline constexpr const char* kDeviceVariable = "KORVEL_DEVICE";

struct Sleep { // 0 when the thread was asked to stop
    using Reply = Number;
    std::uint32_t milliseconds;
    WIRE_FIELDS(milliseconds)
};

struct StartThread { // a handle, and the new thread's socket
    using Reply = Number;
};

struct StopThread { // from now on its waits end at once
    using Reply = Done;
    Handle thread;
    WIRE_FIELDS(thread)
};

struct EndThread {
    using Reply = Done;
};

struct OpenSleepPage { // with its memory: the slot of the calling thread in its process's wire::SleepPage
    using Reply = Number;
};

struct Wait { // 1 when the event, thread or process is signalled
    using Reply = Number;
    Handle object;
    std::uint32_t milliseconds;
    bool stoppable;
    WIRE_FIELDS(object, milliseconds, stoppable)
};

struct CloseHandle {
    using Reply = Done;
    Handle object;
    WIRE_FIELDS(object)
};

struct OpenEvent {
    using Reply = Number;
    Text name;
    bool manualReset;
    bool create;
    WIRE_FIELDS(name, manualReset, create)
};

struct SignalEvent {
    using Reply = Done;
    Handle event;
    bool signalled;
    WIRE_FIELDS(event, signalled)
};

struct SetEventData {
    using Reply = Done;
    Handle event;
    std::uint32_t data;
    WIRE_FIELDS(event, data)
};

struct StartProcess {
    using Reply = Number;
    Text path;
    Text commandLine;
    WIRE_FIELDS(path, commandLine)
};

struct ListProcesses {
    using Reply = ProcessList;
};

struct TerminateProcess { // 1 when there was such a process
    using Reply = Number;
    std::uint32_t id;
    std::uint32_t exitCode;
    WIRE_FIELDS(id, exitCode)
};

struct GetProcessEnd {
    using Reply = ProcessEnd;
    Handle process;
    WIRE_FIELDS(process)
};

struct OpenPowerQueue { // a message queue that receives the power notifications
    using Reply = Number;
    std::uint32_t capacity;
    WIRE_FIELDS(capacity)
};

struct ReadQueue {
    using Reply = Data;
    Handle queue;
    std::uint32_t milliseconds;
    WIRE_FIELDS(queue, milliseconds)
};

struct GetTime {
    using Reply = Time;
};

struct OpenClockPage { // with its memory
    using Reply = Done;
};

struct SetLocalTime {
    using Reply = Number; // whether it is stored
    std::int64_t local;
    WIRE_FIELDS(local)
};

struct GetTimeZone {
    using Reply = TimeZone;
};

struct SetTimeZone {
    using Reply = Number; // whether it is stored
    TimeZone zone;
    WIRE_FIELDS(zone)
};

struct GetFreeMemory {
    using Reply = Number;
};

struct Reboot {
    using Reply = Done;
};

struct EndStartLock { // 1 when the asker is the first program of this boot, the only one that may
    using Reply = Number;
};

struct DebugText {
    using Reply = Done;
    Text text;
    WIRE_FIELDS(text)
};

struct OpenStoragePage { // with its memory
    using Reply = Done;
};

struct OpenVolume { // its mount number, and its folder
    using Reply = Number;
    std::uint8_t volume;
    WIRE_FIELDS(volume)
};

// Keys are named by their whole path, "HKLM\..." or "HKCU\...".
struct OpenKey {
    using Reply = Number;
    Text key;
    bool create;
    WIRE_FIELDS(key, create)
};

struct QueryValue {
    using Reply = Data;
    Text key;
    Text name;
    WIRE_FIELDS(key, name)
};

struct SetValue {
    using Reply = Number;
    Text key;
    Text name;
    std::uint32_t type;
    Bytes bytes;
    WIRE_FIELDS(key, name, type, bytes)
};

struct DeleteValue {
    using Reply = Number; // whether the value is gone from the disk
    Text key;
    Text name;
    WIRE_FIELDS(key, name)
};

struct ListSubkeys {
    using Reply = Texts;
    Text key;
    WIRE_FIELDS(key)
};

struct FlushRegistry {
    using Reply = Number; // whether it is stored
};

}
