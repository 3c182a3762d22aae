#include "appkit/Status.h"

#include "appkit/SharedSettings.h"
#include "platform/Format.h"

int CBatteryGauge::Read(const SYSTEM_POWER_STATUS_EX& status)
{
    if (status.BatteryLifePercent >= 1 && status.BatteryLifePercent <= 100)
        m_nLevel = (status.BatteryLifePercent - 1) / 25;
    return status.ACLineStatus == AC_LINE_ONLINE ? kCharging : m_nLevel;
}

CString ClockText(const SYSTEMTIME& time, bool twentyFourHours)
{
    if (twentyFourHours)
        return Format("{:02}:{:02}", time.wHour, time.wMinute);
    return Format("{:02}:{:02} {}", time.wHour % 12, time.wMinute, time.wHour < 12 ? "am" : "pm");
}

CString ClockText()
{
    return ClockText(GetLocalTime(), ReadSharedSetting(REG_TIME_FORMAT) != 0);
}
