#include "platform/WinApp.h"

int main(int argc, char** argv)
{
    return WinMain(argc > 1 ? ToUtf16(argv[1]) : CString());
}
