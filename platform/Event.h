#pragma once

#include "platform/Handle.h"

class CEvent : public CHandle {
public:
    enum class Reset { Auto, Manual };

    // Not set at first. A name joins the event of that name, in whichever process it was made.
    explicit CEvent(CStringView name = {}, Reset reset = Reset::Auto);

    void SetEvent() const;
    void ResetEvent() const;
    void SetEventData(DWORD data) const;
};
