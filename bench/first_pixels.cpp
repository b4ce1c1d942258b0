// Starts a program and prints the milliseconds until its first top-level window shows
// something other than one flat colour, then ends the program. Only Xlib: the window is
// read back with XGetImage every millisecond, so the figure is the first poll that sees
// drawn pixels (at most about a poll late), not the moment a frame was requested.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

constexpr double kTimeoutMs = 30000;
constexpr int kStripRows = 160;
constexpr int kSettleMs = 300;

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

// The menu bar and the first rows of widgets lie in the top strip; Qt flushes the whole
// first frame at once, so the strip changes with the rest.
static int shows_drawing(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return 0;
    }
    int rows = attributes.height < kStripRows ? attributes.height : kStripRows;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, rows, AllPlanes, ZPixmap);
    if (!image) {
        return 0;
    }
    unsigned long first = XGetPixel(image, 0, 0);
    int drawn = 0;
    for (int y = 0; y < rows && !drawn; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if (XGetPixel(image, x, y) != first) {
                drawn = 1;
                break;
            }
        }
    }
    XDestroyImage(image);
    return drawn;
}

static pid_t window_pid(Display* display, Window window) {
    Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

// A window of the program's size, mapped (viewable once the window manager maps its frame)
// and the program's own: Qt names its process on it, a window manager's frame has no pid.
static int is_shown_top_level(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state != IsUnmapped && attributes.width >= 200 &&
           attributes.height >= 200 && window_pid(display, window) > 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_pixels PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "first_pixels: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that a program that never draws is ended with whatever
        // it started, and no orphan keeps the caller's output open.
        setpgid(0, 0);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window shown = None;
    double drawn_at = -1;
    while (now_ms() - start < kTimeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // The program's own top-level windows are created on the root; a window manager
            // reparents them afterwards, and its frame is not the program's drawing.
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                const Window created = event.xcreatewindow.window;
                XSelectInput(display, created, StructureNotifyMask);
                // Under load the program may map its window before the selection above
                // reaches the server: its MapNotify is then lost, and only the window's
                // state tells that it is already shown.
                XSync(display, False);
                if (shown == None && is_shown_top_level(display, created)) {
                    shown = created;
                }
            } else if (event.type == MapNotify && shown == None &&
                       event.xmap.window == event.xmap.event &&
                       is_shown_top_level(display, event.xmap.window)) {
                shown = event.xmap.window;
            }
        }
        if (shown != None && shows_drawing(display, shown)) {
            drawn_at = now_ms();
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            fprintf(stderr, "first_pixels: %s ended before drawing\n", argv[1]);
            return 1;
        }
        usleep(1000);
    }
    if (drawn_at < 0) {
        fprintf(stderr, "first_pixels: nothing drawn within %.0f ms\n", kTimeoutMs);
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    printf("%.1f\n", drawn_at - start);
    fflush(stdout);

    // Ended a little after its first frame, so that the peak memory includes it.
    usleep(kSettleMs * 1000);
    pid_t program = window_pid(display, shown);
    kill(program > 0 ? program : child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
