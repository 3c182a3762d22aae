#include "factory/Satcheck/ColdLog.h"

#include "platform/Format.h"
#include "platform/Time.h"

namespace satcheck {

void CColdLog::ToggleAutoColdLog()
{
    const auto [year, month, day, hour, minute, second, milliseconds] = GetLocalTime();
    const std::string now = fmt::format("{}/{}/{} {}:{}:{}", year, month, day, hour, minute, second);
    if (IsRunning()) {
        Write("Cold End Time   : " + now);
        m_bFailed |= *m_file && !m_file->Sync();
        m_file.reset();
        return;
    }
    m_file.emplace(
        Format("\\SDMMC DISK\\AUTO_COLD_TEST_LOG_{}_{}_{}_{}_{}_{}.txt", year, month, day, hour, minute, second),
        CFile::Mode::Append);
    m_bFailed = !*m_file && GetFileAttributes(u"\\SDMMC DISK").has_value();
    Write("<<< Auto Cold Test Log >>>");
    Write("Cold Start Time : " + now);
}

// The device's text files end their lines with CR LF.
void CColdLog::Write(const std::string& line)
{
    if (*m_file && !m_file->Write(AsBytes(line + "\r\n")))
        m_bFailed = true;
}

}
