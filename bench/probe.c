/* The benchmark's X observer: the few timings a shell script cannot take without
 * adding its own polling cost to what it measures.
 *
 *   kinetra-bench-probe launch OUTFILE TIMEOUT_S PROGRAM [ARGS...]
 *       Becomes PROGRAM (same process id, so the caller can wait for it) and, from a
 *       forked watcher, writes "WINDOW MILLISECONDS" to OUTFILE when the first window
 *       whose _NET_WM_PID is that id is mapped (MapNotify, no polling), or "0 -1" when
 *       none is within TIMEOUT_S. The clock starts just before the exec; the watcher
 *       is not the program's child.
 *
 *   kinetra-bench-probe frame PID KEYWINDOW WIDTH HEIGHT X Y W H REFERENCE.rgb TIMEOUT_S COMMAND...
 *       Runs COMMAND (which presses a key), starts the clock when that key press reaches
 *       KEYWINDOW, then polls the screen until the window of PID sized WIDTH x HEIGHT shows,
 *       in its area W x H at X,Y, the picture of REFERENCE.rgb (raw 8-bit RGB). Prints
 *       "MILLISECONDS POLLS MEAN_POLL_MILLISECONDS".
 */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static void die(const char *what)
{
    fprintf(stderr, "kinetra-bench-probe: %s\n", what);
    exit(2);
}

static xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

/* The window's _NET_WM_PID, or 0. */
static uint32_t windowPid(xcb_connection_t *c, xcb_window_t w, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), NULL);
    uint32_t pid = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        pid = *(uint32_t *)xcb_get_property_value(r);
    free(r);
    return pid;
}

static int isViewable(xcb_connection_t *c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t *r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), NULL);
    int viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    free(r);
    return viewable;
}

static xcb_connection_t *connectDisplay(xcb_screen_t **screen)
{
    int number = 0;
    xcb_connection_t *c = xcb_connect(NULL, &number);
    if (xcb_connection_has_error(c))
        die("cannot connect to the X display");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < number; ++i)
        xcb_screen_next(&it);
    *screen = it.data;
    return c;
}

static void writeResult(const char *path, unsigned long window, double ms)
{
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.part", path);
    FILE *f = fopen(tmp, "w");
    if (!f)
        die("cannot write the result file");
    fprintf(f, "%lu %.1f\n", window, ms);
    fclose(f);
    rename(tmp, path);
}

/* The watcher of "launch": reports the first mapped window of process pid. */
static void watchFirstMap(xcb_connection_t *c, xcb_screen_t *screen, pid_t pid, int ready, const char *out,
                          double timeoutMs)
{
    xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    /* Top-level windows announce their creation on the root; each is then watched for its own map. */
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    /* A round trip: the selection is in force before the program starts. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    if (write(ready, "x", 1) != 1)
        die("cannot signal the program to start");
    close(ready);
    const double start = nowMs();

    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t *e;
        while ((e = xcb_poll_for_event(c))) {
            const uint8_t type = e->response_type & 0x7f;
            xcb_window_t candidate = XCB_WINDOW_NONE;
            if (type == XCB_CREATE_NOTIFY) {
                xcb_create_notify_event_t *ce = (xcb_create_notify_event_t *)e;
                uint32_t own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, ce->window, XCB_CW_EVENT_MASK, &own);
                /* Mapped before the selection took effect: count it now. */
                if (isViewable(c, ce->window))
                    candidate = ce->window;
            } else if (type == XCB_MAP_NOTIFY) {
                candidate = ((xcb_map_notify_event_t *)e)->window;
            }
            free(e);
            if (candidate != XCB_WINDOW_NONE && windowPid(c, candidate, pidAtom) == (uint32_t)pid) {
                writeResult(out, candidate, nowMs() - start);
                xcb_disconnect(c);
                exit(0);
            }
        }
        if (xcb_connection_has_error(c))
            die("lost the X connection");
        if (kill(pid, 0) != 0 || nowMs() - start > timeoutMs) {
            writeResult(out, 0, -1);
            exit(1);
        }
        poll(&pfd, 1, 100);
    }
}

static int launch(int argc, char **argv)
{
    if (argc < 5)
        die("usage: launch OUTFILE TIMEOUT_S PROGRAM [ARGS...]");
    const char *out = argv[2];
    const double timeoutMs = atof(argv[3]) * 1000.0;
    int pipes[2];
    if (pipe(pipes) != 0)
        die("pipe failed");
    const pid_t program = getpid();
    const pid_t watcher = fork();
    if (watcher < 0)
        die("fork failed");
    if (watcher == 0) {
        /* Forked once more, so that the program is left without a child of ours to reap. */
        const pid_t inner = fork();
        if (inner != 0)
            _exit(inner < 0 ? 1 : 0);
        close(pipes[0]);
        /* The watcher must not hold the caller's output open, nor outlive the program for long. */
        int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        xcb_screen_t *screen;
        xcb_connection_t *c = connectDisplay(&screen);
        watchFirstMap(c, screen, program, pipes[1], out, timeoutMs);
        return 1;
    }
    close(pipes[1]);
    waitpid(watcher, NULL, 0);
    char byte;
    if (read(pipes[0], &byte, 1) != 1)
        die("the watcher did not start");
    close(pipes[0]);
    execvp(argv[4], argv + 4);
    perror("kinetra-bench-probe: exec");
    return 127;
}

/* The top-level window of pid that is viewable and sized width x height (within 2 pixels). */
static xcb_window_t findWindow(xcb_connection_t *c, xcb_window_t root, xcb_atom_t clients, xcb_atom_t pidAtom,
                               uint32_t pid, int width, int height)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, clients, XCB_ATOM_WINDOW, 0, 1024), NULL);
    xcb_window_t found = XCB_WINDOW_NONE;
    if (r && r->format == 32) {
        const int n = xcb_get_property_value_length(r) / 4;
        const xcb_window_t *list = xcb_get_property_value(r);
        for (int i = 0; i < n && found == XCB_WINDOW_NONE; ++i) {
            if (windowPid(c, list[i], pidAtom) != pid)
                continue;
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, list[i]), NULL);
            if (g && abs(g->width - width) <= 2 && abs(g->height - height) <= 2 && isViewable(c, list[i]))
                found = list[i];
            free(g);
        }
    }
    free(r);
    return found;
}

/* True when at least 90 % of the pixels are within 12 of the reference in every channel. */
static int matches(const uint8_t *bgrx, const uint8_t *rgb, int pixels)
{
    int close = 0;
    for (int i = 0; i < pixels; ++i) {
        const uint8_t *p = bgrx + 4 * i, *q = rgb + 3 * i;
        if (abs(p[2] - q[0]) <= 12 && abs(p[1] - q[1]) <= 12 && abs(p[0] - q[2]) <= 12)
            ++close;
    }
    if (getenv("KINETRA_BENCH_DEBUG"))
        fprintf(stderr, "match %d of %d; first pixel %02x%02x%02x vs %02x%02x%02x\n", close, pixels, bgrx[2],
                bgrx[1], bgrx[0], rgb[0], rgb[1], rgb[2]);
    return close * 100 >= pixels * 90;
}

static int frame(int argc, char **argv)
{
    if (argc < 13)
        die("usage: frame PID KEYWINDOW WIDTH HEIGHT X Y W H REFERENCE.rgb TIMEOUT_S COMMAND...");
    const uint32_t pid = (uint32_t)atol(argv[2]);
    const xcb_window_t keyWindow = (xcb_window_t)strtoul(argv[3], NULL, 0);
    const int width = atoi(argv[4]), height = atoi(argv[5]);
    const int16_t x = (int16_t)atoi(argv[6]), y = (int16_t)atoi(argv[7]);
    const uint16_t w = (uint16_t)atoi(argv[8]), h = (uint16_t)atoi(argv[9]);
    const double timeoutMs = atof(argv[11]) * 1000.0;

    const size_t refSize = (size_t)w * h * 3;
    uint8_t *reference = malloc(refSize);
    FILE *f = fopen(argv[10], "rb");
    if (!reference || !f || fread(reference, 1, refSize, f) != refSize)
        die("cannot read the reference picture (raw RGB of the area's size)");
    fclose(f);

    xcb_screen_t *screen;
    xcb_connection_t *c = connectDisplay(&screen);
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID"), clients = atom(c, "_NET_CLIENT_LIST");
    uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(c, keyWindow, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t *error = xcb_request_check(c, selected);
    if (error)
        die("cannot watch the key window");

    const pid_t presser = fork();
    if (presser < 0)
        die("fork failed");
    if (presser == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        execvp(argv[12], argv + 12);
        _exit(127);
    }

    /* The clock starts when the key press reaches the window, as the program receives it. */
    const double asked = nowMs();
    double start = -1;
    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (start < 0) {
        xcb_generic_event_t *e;
        while (start < 0 && (e = xcb_poll_for_event(c))) {
            if ((e->response_type & 0x7f) == XCB_KEY_PRESS)
                start = nowMs();
            free(e);
        }
        if (start < 0 && nowMs() - asked > 5000)
            die("the key press did not reach the key window within 5 s");
        if (start < 0)
            poll(&pfd, 1, 50);
    }

    xcb_window_t target = XCB_WINDOW_NONE;
    long polls = 0;
    for (;;) {
        ++polls;
        if (target == XCB_WINDOW_NONE)
            target = findWindow(c, screen->root, clients, pidAtom, pid, width, height);
        if (getenv("KINETRA_BENCH_DEBUG") && polls % 500 == 1)
            fprintf(stderr, "poll %ld: window %u\n", polls, target);
        if (target != XCB_WINDOW_NONE) {
            xcb_get_image_reply_t *img = xcb_get_image_reply(
                c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, target, x, y, w, h, 0xffffffff), NULL);
            int shown = img && xcb_get_image_data_length(img) == (int)(w * h * 4) &&
                        matches(xcb_get_image_data(img), reference, w * h);
            free(img);
            if (shown)
                break;
        }
        if (nowMs() - start > timeoutMs) {
            printf("-1 %ld 0\n", polls);
            return 1;
        }
        xcb_generic_event_t *e;
        while ((e = xcb_poll_for_event(c)))
            free(e);
        /* A short pause keeps the X server free for the program being measured. */
        const struct timespec pause = {0, 1000000};
        nanosleep(&pause, NULL);
    }
    const double elapsed = nowMs() - start;
    printf("%.1f %ld %.2f\n", elapsed, polls, elapsed / polls);
    waitpid(presser, NULL, 0);
    xcb_disconnect(c);
    return 0;
}

int main(int argc, char **argv)
{
    signal(SIGPIPE, SIG_IGN);
    if (argc >= 2 && strcmp(argv[1], "launch") == 0)
        return launch(argc, argv);
    if (argc >= 2 && strcmp(argv[1], "frame") == 0)
        return frame(argc, argv);
    die("usage: kinetra-bench-probe launch ... | frame ... (see the source's opening comment)");
    return 2;
}
