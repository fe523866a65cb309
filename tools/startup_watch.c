/* Times a program's start-up as a player sees it, on an X display without a window
 * manager (tools/startup_compare.sh runs it under Xvfb -br, whose root is black):
 *
 *   startup_watch <settle-ms> <program> [args...]
 *
 * Starts the program and watches the root window for the first top-level window
 * the program maps; then samples that window's pixels until most of them are no
 * longer the black of the root (the window has painted). Waits settle-ms more,
 * reads the program's resident memory, ends it and prints one line:
 *
 *   map_ms paint_ms rss_kib
 *
 * Times are from just before the program is started, with about 1 ms resolution. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0;   /* a window gone or resized between the event and the sample */
}

/* The window's pixels, through shared memory where the server offers it: a plain
 * XGetImage of a whole window takes the server about 2 ms, which both spaces the
 * samples and holds back the watched program's own requests. */
static XImage* grab(Display* d, Window w, const XWindowAttributes* a)
{
    static XShmSegmentInfo shm;
    static XImage* shared = NULL;
    static int width, height, tried;
    if (!tried) {
        tried = 1;
        if (XShmQueryExtension(d)) {
            shared = XShmCreateImage(d, a->visual, (unsigned)a->depth, ZPixmap, NULL, &shm,
                                     (unsigned)a->width, (unsigned)a->height);
            if (shared) {
                shm.shmid = shmget(IPC_PRIVATE, (size_t)shared->bytes_per_line * (size_t)shared->height,
                                   IPC_CREAT | 0600);
                shm.shmaddr = shared->data = shm.shmid >= 0 ? shmat(shm.shmid, NULL, 0) : (char*)-1;
                shm.readOnly = False;
                if (shm.shmaddr == (char*)-1 || !XShmAttach(d, &shm)) {
                    shared->data = NULL;
                    XDestroyImage(shared);
                    shared = NULL;
                }
                if (shm.shmid >= 0) shmctl(shm.shmid, IPC_RMID, NULL);
                width = a->width;
                height = a->height;
            }
        }
    }
    if (shared && a->width == width && a->height == height)
        return XShmGetImage(d, w, shared, 0, 0, AllPlanes) ? shared : NULL;
    return XGetImage(d, w, 0, 0, (unsigned)a->width, (unsigned)a->height, AllPlanes, ZPixmap);
}

/* Whether at least half of a grid of sample points in the window is not black. */
static int painted(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
    XImage* img = grab(d, w, &a);
    if (!img) return 0;
    int lit = 0, all = 0;
    for (int y = 2; y < a.height; y += 8)
        for (int x = 2; x < a.width; x += 8) {
            ++all;
            if (XGetPixel(img, x, y) != 0) ++lit;
        }
    if (img->obdata == NULL) XDestroyImage(img);   /* a plain XGetImage's copy */
    return all > 0 && lit * 2 >= all;
}

static long rss_kib(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, NULL, 10);
    fclose(f);
    return kib;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: startup_watch <settle-ms> <program> [args...]\n");
        return 2;
    }
    const double settle = atof(argv[1]);
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "startup_watch: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1, drawn = -1;
    Window w = 0;
    while (now_ms() - t0 < 20000) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !w && !e.xmap.override_redirect) {
                w = e.xmap.window;
                mapped = now_ms() - t0;
            }
        }
        if (w && painted(d, w)) {
            drawn = now_ms() - t0;
            break;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "startup_watch: %s ended before it painted a window\n", argv[2]);
            return 1;
        }
        usleep(w ? 250 : 500);
    }
    if (drawn < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        fprintf(stderr, "startup_watch: no painted window from %s\n", argv[2]);
        return 1;
    }
    usleep((useconds_t)(settle * 1000));
    const long kib = rss_kib(pid);
    kill(pid, SIGTERM);
    usleep(100000);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    printf("%.1f %.1f %ld\n", mapped, drawn, kib);
    XCloseDisplay(d);
    return 0;
}
