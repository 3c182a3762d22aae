#pragma once

#include "platform/Device.h"
#include "platform/Messaging.h"
#include "platform/Thread.h"

namespace satcheck {

// The window's command to open the link. The link posts it too, when it has lost the receiver.
inline constexpr UINT ID_GPS_OPENPORT = 40019;

// To the window: the link has news.
inline constexpr UINT UM_LINK_NEWS = WM_USER + 1;

struct LinkNews {
    enum class Kind { Banner, Retrying, NoModule, Connected, Sentence };

    Kind kind;
    std::string line = {};
};

// The serial line to the receiver. Its thread wakes the receiver and then reads its lines; it shares nothing with
// the window but the news.
class CGpsLink {
public:
    // Does nothing while the link is open, or on its way there.
    void Open(HWND window);
    // Gives the port back with the time-outs that it had before the link first opened it.
    void Close();

    std::vector<LinkNews> TakeNews();

private:
    void CreateCommPortThreadFunc();
    CSerialPort PrepareCommunication();
    CSerialPort CreateCommPort();
    void CommReadThreadFunc(const CSerialPort& port);
    void Tell(LinkNews news);

    HWND m_window = 0;
    std::atomic<bool> m_bActive = false;
    std::mutex m_lock;
    std::vector<LinkNews> m_news;
    std::optional<COMMTIMEOUTS> m_savedTimeouts;
    CWinThread m_thread;
};

}
