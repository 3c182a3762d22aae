// Writes its command line, as hex bytes, straight into its socket to the host; or floods it without listening.

#include "platform/WinApp.h"

#include <sstream>
#include <unistd.h>

int WinMain(const CString& commandLine)
{
    constexpr int kSocket = 3;
    const bool floods = commandLine.ends_with(u"...");
    Bytes packet;
    std::istringstream words(ToUtf8(commandLine));
    for (unsigned byte = 0; words >> std::hex >> byte;)
        packet.push_back(byte);
    while (write(kSocket, packet.data(), packet.size()) > 0 && floods) {
    }
    return pause();
}
