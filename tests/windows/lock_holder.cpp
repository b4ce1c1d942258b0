#include "core/files/file_lock.h"

#include <windows.h>

#include <cstdio>
#include <shellapi.h>

// Another pupil's drill in the middle of a save: locks the table named on its command line,
// says "held" on its output, and keeps the lock until its input ends or it is killed.
int main() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2) {
        return 2;
    }
    const velinor::FileLock lock(arguments[1], "score.txt");
    ::LocalFree(arguments);
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
