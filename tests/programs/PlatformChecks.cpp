#include "appkit/ResumeWatch.h"
#include "platform/Device.h"
#include "platform/Dialog.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/WinApp.h"
#include "tests/programs/Checks.h"

namespace {

std::string Contents(CStringView path)
{
    return std::string(AsText(ReadFile(path, 100).value_or(Bytes{'?'})));
}

void Files()
{
    CHECK(Contents(u"\\sdmmc disk\\MUSIC\\\u010Dau.TXT") == "hello");
    for (const CStringView path :
         {u"\\SDMMC Disk\\..\\secret", u"\\SDMMC Disk\\Music/../../secret", u"\\SDMMC Disk\\link",
          u"\\SDMMC Disk\\out\\secret", u"\\SDMMC Disk\\pipe", u"\\SDMMC Disk\\Music", u"\\secret"})
        CHECK(!FileExists(path));
    CHECK(!ReplaceFile(u"\\SDMMC Disk\\out\\new", AsBytes("x")));
    CHECK(!CFile(u"\\SDMMC Disk\\link", CFile::Mode::CreateAlways));
    CHECK(GetFileAttributes(u"\\SDMMC DISK") == FILE_ATTRIBUTE_DIRECTORY && !GetFileAttributes(u"\\USB DISK"));

    const auto entries = FindFiles(u"\\SDMMC Disk");
    CHECK(entries.size() == 3 && entries[0].IsHidden() && entries[2].IsDirectory());
    CHECK(Contents(u"\\SDMMC Disk\\" + entries.at(1).name) == "latin");

    CHECK(ReplaceFile(u"\\ResidentFlash\\a.cfg", AsBytes("one")) &&
          ReplaceFile(u"\\residentflash\\A.CFG", AsBytes("two")));
    CHECK(!CFile(u"\\ResidentFlash\\A.cfg", CFile::Mode::CreateNew));
    CHECK(CopyFile(u"\\ResidentFlash\\a.cfg", u"\\ResidentFlash\\b.cfg"));
    CHECK(!MoveFile(u"\\ResidentFlash\\a.cfg", u"\\ResidentFlash\\B.cfg"));
    CHECK(DeleteFile(u"\\ResidentFlash\\B.CFG") && MoveFile(u"\\ResidentFlash\\a.cfg", u"\\ResidentFlash\\b.cfg"));
    CHECK(Contents(u"\\ResidentFlash\\b.cfg") == "two");
}

// The test pulls the card and puts it back meanwhile.
void PulledCard()
{
    const CFile file(u"\\SDMMC Disk\\song");
    BYTE byte[1];
    CHECK(file.Read(byte) == 1);
    Sleep(1000);
    CHECK(!file.Read(byte) && FileExists(u"\\SDMMC Disk\\song"));
}

void FullFlash()
{
    CHECK(!ReplaceFile(u"\\ResidentFlash\\System\\language.ini", AsBytes("lost")));
    CHECK(Contents(u"\\ResidentFlash\\System\\language.ini").starts_with("[LANGUAGE]"));
    CHECK(!RegOpenKey(HKEY_LOCAL_MACHINE, u"nls").SetDWORD(u"DefaultLCID", 1));

    // The clock's stores are the registry's too: it keeps its time and its zone.
    const SYSTEMTIME before = GetLocalTime();
    CHECK(!SetLocalTime({2027, 12, 31, 23, 59, 30}));
    CHECK(GetLocalTime().wYear == before.wYear);
    TIME_ZONE_INFORMATION zone = GetTimeZoneInformation();
    const TIME_ZONE_INFORMATION old = zone;
    zone.Bias += 60;
    zone.DaylightSaving = !zone.DaylightSaving;
    CHECK(!SetTimeZoneInformation(zone));
    const TIME_ZONE_INFORMATION kept = GetTimeZoneInformation();
    CHECK(kept.Bias == old.Bias && kept.DaylightSaving == old.DaylightSaving);
}

void Registry()
{
    CHECK(!RegOpenKey(HKEY_CURRENT_USER, u"Test") && !RegOpenKey(HKEY_CURRENT_USER, u"Test").SetDWORD(u"x", 1));
    for (const CStringView name : {u"Test\\Zulu", u"test\\alpha\\deep", u"TEST\\it's; DROP"})
        CHECK(RegCreateKey(HKEY_CURRENT_USER, name).SetDWORD(u"Value", name.size()));
    CHECK(RegOpenKey(HKEY_CURRENT_USER, u"\\tEsT").EnumKeys() ==
          std::vector<CString>{u"Zulu", u"alpha", u"it's; DROP"});
    CHECK(RegOpenKey(HKEY_CURRENT_USER, u"test\\zulu").QueryDWORD(u"VALUE") == 9);
    CHECK(!RegOpenKey(HKEY_LOCAL_MACHINE, u"Test"));
    const CRegKey system = RegOpenKey(HKEY_LOCAL_MACHINE, u"\\Platform\\OS");
    CHECK(system.QueryString(u"ModelName") == u"Korvel" && !system.QueryDWORD(u"ModelName"));
}

void Threads()
{
    CCriticalSection lock;
    std::string order;
    const auto hold = [&](char name) {
        const std::lock_guard outer(lock);
        const std::lock_guard inner(lock);
        order += name;
        Sleep(300);
        order += name;
    };
    CHECK(MillisecondsFor([&] {
              CWinThread other([&] { hold('a'); });
              Sleep(1);
              hold('b');
          }) == 600);
    CHECK(order == "aabb");

    const CEvent event(u"shared");
    CEvent(u"shared").SetEvent();
    CHECK(WaitForSingleObject(event, 0));
    CHECK(MillisecondsFor([&] { CHECK(!WaitForSingleObject(event, 70)); }) == 70);
    CHECK(MillisecondsFor([&] {
              const CWinThread waiter([&] { CHECK(!WaitForSingleObject(event) && !Sleep(5000)); });
              Sleep(10);
          }) == 10);
}

// On the real clock a thread sleeps on its own, and still wakes at once when it is asked to stop.
void RealClockSleeps()
{
    const DWORD before = GetTickCount();
    CHECK(Sleep(20));
    CHECK(GetTickCount() - before >= 20);
    std::atomic<bool> stopped = false;
    {
        const CWinThread sleeper([&] { stopped = !Sleep(600'000); });
        CHECK(Sleep(10));
    }
    CHECK(stopped);
}

void Processes()
{
    const CProcess child = CreateProcess(u"\\ResidentFlash\\System\\Resident.exe", u"two words");
    CHECK(child && !WaitForSingleObject(child, 100) && !child.GetExitCode());
    CHECK(TerminateProcess(FindProcess(u"RESIDENT.EXE").value()) && WaitForSingleObject(child));
    CHECK(!child.GetExitCode() && !FindProcess(u"Resident.exe"));
    CHECK(!CreateProcess(u"\\ResidentFlash\\System\\info.txt") && !CreateProcess(u"\\Windows"));
    CHECK(GetFileVersionInfo(u"\\ResidentFlash\\System\\Homedeck.exe") == std::array<WORD, 4>{1, 0, 0, 0});
    CHECK(!GetFileVersionInfo(u"\\ResidentFlash\\System\\info.txt"));
}

// Run while the device is still locked: only the first program of the boot may let the device on.
void StartLock()
{
    CHECK(!EndStartLock());
}

// Without a module; the test injects three bytes after 1 s.
void SerialTimeOuts()
{
    CSerialPort port(u"COM4:");
    CHECK(port && !CSerialPort(u"com4:"));
    const auto read = [&](COMMTIMEOUTS timeouts, DWORD count, std::size_t expected) {
        port.SetCommTimeouts(timeouts);
        return MillisecondsFor([&] { CHECK(port.Read(count).value().size() == expected); });
    };
    CHECK(read({MAXDWORD, 0, 0}, 4, 0) == 0);
    CHECK(read({0, 10, 60}, 4, 0) == 100);
    CHECK(read({}, 1, 1) == 900);
    CHECK(read({MAXDWORD, MAXDWORD, 500}, 1, 1) == 0);
    CHECK(read({25, 0, 1000}, 4, 1) == 25);
    CHECK(read({MAXDWORD, MAXDWORD, 500}, 4, 0) == 500);
}

// On a terminal whose far end takes nothing: the output queue fills, and a write then waits for its time-out.
// A purge drops all of that and makes room again; what is written then goes out, even when it is longer than
// the output queue.
void SerialWrites()
{
    CSerialPort port(u"COM4:");
    CHECK(port.SetupComm(4096, 4096) && port.SetCommTimeouts({.WriteTotalTimeoutConstant = 500}));
    CHECK(port.EscapeCommFunction(SETDTR) && port.EscapeCommFunction(SETRTS));
    const Bytes chunk(1024, 0x55);
    int writes = 0;
    DWORD last = 0;
    for (bool written = true; written && writes < 10'000; ++writes)
        last = MillisecondsFor([&] { written = port.Write(chunk); });
    CHECK(writes > 4 && writes < 10'000);
    CHECK(last == 500);
    port.PurgeComm();
    CHECK(port.SetupComm(4096, 1024));
    CHECK(MillisecondsFor([&] { CHECK(port.Write(Bytes(2048, 0xAA))); }) == 0);
}

void Clock()
{
    SetLocalTime({2027, 12, 31, 23, 59, 30});
    Sleep(45'000);
    const SYSTEMTIME now = GetLocalTime();
    CHECK(now.wYear == 2028 && now.wDay == 1 && now.wMinute == 0 && now.wSecond == 15);
}

void ClockAfterPowerCut()
{
    CHECK(GetLocalTime().wYear >= 2027 && GetTickCount() == 0);
}

// The test suspends the device for an hour during the sleep.
void Suspension()
{
    std::atomic<int> resumes = 0;
    const CResumeWatch watch([&] { ++resumes; });
    CHECK(MillisecondsFor([] { Sleep(1000); }) == 1000);
    CHECK(resumes == 1 && GetLocalTime().wHour == 15);
}

void Chime()
{
    waveOutSetVolume(0x8000);
    CHECK(!sndPlaySound(u"\\ResidentFlash\\System\\info.txt", SND_ASYNC));
    CHECK(sndPlaySound(u"\\SDMMC Disk\\tone.wav", SND_ASYNC | SND_LOOP));
    Sleep(1000);
    CHECK(MillisecondsFor([] { sndPlaySound(u"\\SDMMC Disk\\tone.wav", 0); }) == 100);
}

// Between the host's counts a ring's count goes on with the device's time, which a restart begins again while the
// host counts on from its own start.
void SoundClock()
{
    CWaveOut output(2 * kSampleRate, false);
    CHECK(output.Write(std::vector<SoundFrame>(2 * kSampleRate, SoundFrame{1000, -1000})));
    output.Control(true);
    const std::uint64_t before = output.FramesPlayed();
    Sleep(500);
    const std::uint64_t played = output.FramesPlayed() - before;
    CHECK(played + 1 >= kSampleRate / 2 && played <= kSampleRate / 2 + 1);
}

}

int WinMain(const CString& commandLine)
{
    return RunScenario({{u"files", Files},
                        {u"pulled-card", PulledCard},
                        {u"full-flash", FullFlash},
                        {u"registry", Registry},
                        {u"threads", Threads},
                        {u"real-clock-sleeps", RealClockSleeps},
                        {u"processes", Processes},
                        {u"start-lock", StartLock},
                        {u"serial", SerialTimeOuts},
                        {u"serial-writes", SerialWrites},
                        {u"clock", Clock},
                        {u"clock-after-power-cut", ClockAfterPowerCut},
                        {u"suspension", Suspension},
                        {u"chime", Chime},
                        {u"sound-clock", SoundClock}},
                       commandLine);
}
