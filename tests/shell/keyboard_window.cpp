// Says which window has the keyboard on a desktop of Wine's, as Windows sees it: the title of the desktop's
// foreground window, on a line of its own, or an empty line when it has none.
//   keyboard_window <desktop>
// The tests of the real program ask it because, on Wine's desktop, the X focus can rest on the desktop's own window,
// which passes each key on to that foreground window.
#include <windows.h>

#include <cstdio>

int main(int count, char** arguments) {
    if (count != 2)
        return 2;
    // Only a thread that has no window yet may move to another desktop.
    const HDESK desktop = OpenDesktopA(arguments[1], 0, FALSE, DESKTOP_READOBJECTS);
    if (!desktop || !SetThreadDesktop(desktop)) {
        std::fprintf(stderr, "The desktop %s cannot be opened: error %lu\n", arguments[1], GetLastError());
        return 1;
    }
    char title[512] = "";
    if (const HWND window = GetForegroundWindow())
        GetWindowTextA(window, title, sizeof title);
    std::puts(title);
    return 0;
}
