#pragma once

#include "host/board/AudioDriver.h"
#include "host/board/Backlight.h"
#include "host/board/GpsReceiver.h"
#include "host/board/Microcontroller.h"
#include "host/board/Terminal.h"
#include "host/board/Timer.h"
#include "host/board/TouchSensor.h"
#include "host/board/TrafficReceiver.h"
#include "host/board/TrafficTuner.h"
#include "host/board/Tuner.h"
#include "host/board/UsbFunction.h"
#include "host/board/VideoInput.h"
#include "host/board/VideoPort.h"

#include <list>

namespace host {

// The simulated hardware: one small class for each chip, driver or module.
class Board {
public:
    explicit Board(Kernel& kernel);
    ~Board();

    // Puts a real serial device of the machine in the place of a port's module.
    void ConnectTerminal(const std::string& portName, const std::string& path);

    Wiring wiring;
    PowerSupply power{wiring};
    Gpio gpio{wiring};
    Timer timer{wiring};
    Backlight backlight{wiring};
    TouchSensor touchSensor{wiring};
    Microcontroller microcontroller{wiring};
    UsbFunction usbFunction{wiring};

    Mixer mixer{wiring.kernel.clock};
    Codec codec{wiring};
    AudioDriver audioDriver{wiring, mixer, codec, gpio};

    VideoInput videoInput{wiring};

    SerialPort com1{wiring, "COM1"};
    GpsReceiver gpsReceiver{wiring, com1};
    GpsDriver gpsDriver{wiring, gpsReceiver};
    GpsService gpsService{wiring, gpsReceiver};

    SerialPort com2{wiring, "COM2"};
    TrafficReceiver trafficReceiver{wiring, com2, power};

    SerialPort com3{wiring, "COM3"};
    TrafficTuner trafficTuner{wiring, com3};

    SerialPort com4{wiring, "COM4"};
    Tuner tuner{wiring, com4, gpio, mixer, codec};
    VideoPort videoPort{wiring, tuner};

private:
    std::list<Terminal> m_terminals;
};

}
