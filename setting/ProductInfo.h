#pragma once

#include "platform/Types.h"

namespace setting {

// Each line keeps its line feed, and is empty when the file lacks it.
struct InfoLines {
    CString version;
    CString date;
};

// An info.txt: the version on its first line and the date on its second. A line ends after 99 bytes at the latest.
InfoLines ParseInfoFile(std::string_view file);

struct ProductInfo {
    CString osVersion;
    CString osDate;
    CString map;
    InfoLines navigation;
    InfoLines system;
};

// What is missing stays empty.
ProductInfo ReadProductInfo();

}
