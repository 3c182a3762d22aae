#pragma once

#include "appkit/ScreenParts.h"
#include "tests/support/Device.h"

#include <functional>

// The changes of the owner's that the programs store, each from the step before its storing to what the disk
// then holds. The power-cut tests and the failing disk's tests run the same table.
namespace tests {

// kBetween: a part of the change, from which the device starts as well (the language chosen, but not yet its
// record; some of the players' files deleted). kBroken: anything else.
enum class Stored { kOld, kBetween, kNew, kBroken };

struct Change {
    std::string name;
    std::function<void(Device&)> restore;  // puts the old state back, while the device is off
    std::function<void(Device&)> approach; // after the boot, up to the step that stores
    std::function<bool(Device&)> store;    // whether the device then says that the change is stored
    std::function<Stored(Device&)> judge;  // while the device is off
    std::function<bool(Device&, Stored)> boots = [](Device& device, Stored) { return device.Runs("Homedeck"); };
    // Whether the device, after the storing step, says that the change could not be stored.
    std::function<bool(Device&)> told = [](Device& device) { return device.Shows(kNotStoredText, kPopupRect); };
    bool needsNoRoom = false; // it only renames or deletes, which a full disk still takes
    bool inPowerCuts = true;

    static constexpr const char* kNotStoredText = "The change could not be saved.";
};

const std::vector<Change>& Changes();

void PrintTo(const Change& change, std::ostream* out);

}
