#pragma once

#include "host/board/GpsSentences.h"
#include "host/board/SerialPort.h"

namespace host {

// The GPS receiver. Once woken by its maker's command, at 9600 baud, it reports every second until its port is
// closed. After a cold start satellites come into view one by one, and the fix takes 30 s; a warm start takes 12 s
// and a hot one 2 s.
//
// Its lines: gps-model (N, K, T), gps-sky (open; weak: a few satellites and never a fix; blocked: none), and the
// readings gps (stopped, searching, fix) and gps-start (the last one: cold, warm, hot).
class GpsReceiver : public SerialModule {
public:
    enum class Start { Cold, Warm, Hot };

    GpsReceiver(Wiring& wiring, SerialPort& port);

    void Restart(Start start);
    void Stop() { m_running = false; }

    void Receive(ByteView bytes) override;
    void PortChanged() override;

private:
    enum class Sky { Open, Weak, Blocked };

    void Report();
    int SatellitesInView() const;
    bool HasFix() const;

    const WallClock& m_wallClock;
    Alarm m_tick;
    GpsModel m_model = GpsModel::N;
    Sky m_sky = Sky::Open;
    Start m_lastStart = Start::Cold;
    bool m_running = true;
    int m_progress = 0; // in seconds of a cold start's search
    std::string m_heard;
};

// "COM7:", the GPS driver's control port, which stops and starts the receiver. Its line: COM7 (ok, silent, absent).
class GpsDriver : public Driver {
public:
    GpsDriver(Wiring& wiring, GpsReceiver& receiver);

    std::optional<Bytes> Control(std::uint32_t code, ByteView) override;

private:
    GpsReceiver& m_receiver;
};

// The service that cold-starts the receiver when a named event asks, and answers with another. Its line:
// gps-service (ok, silent, absent).
class GpsService {
public:
    GpsService(Wiring& wiring, GpsReceiver& receiver);

private:
    void TakeRequest();

    GpsReceiver& m_receiver;
    std::shared_ptr<Event> m_request;
    std::shared_ptr<Event> m_done;
    Alarm m_restart;
    Health m_health = Health::Ok;
};

}
