// Does to a file what a virus scanner, the search indexer or a sync client does: opens it as soon as it exists,
// letting others read and write it but not rename or remove it, and lets go a moment later.
//   hold_file <path> [milliseconds]
// Says "held" on its output once it holds the file. Without a time it lets go when its input ends.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int count, char** arguments) {
    if (count != 2 && count != 3)
        return 2;
    for (int tries = 0; tries < 60'000; ++tries) {
        const HANDLE file = CreateFileA(arguments[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            std::puts("held");
            std::fflush(stdout);
            if (count == 3)
                Sleep(DWORD(std::strtoul(arguments[2], nullptr, 10)));
            else
                while (std::getchar() != EOF) {
                }
            CloseHandle(file);
            return 0;
        }
        Sleep(1);
    }
    return 1;
}
