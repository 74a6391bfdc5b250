// Start-up benchmark, black-box on an X screen: starts a program, waits for the first drawing
// (XDamage) of its window of a given title, and takes the time from the start and the process's
// peak memory at that moment. The programs are run alternately, and the medians and their ratios
// printed. The first program is the floor; the others run in turn with it, each against it.
// Usage: bench_startup <runs> <title> <bare program> <label=program>...
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Sample {
    double ms = 0;
    double peakMB = 0;
};

std::string windowName(xcb_connection_t *c, xcb_window_t w)
{
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        free(reply);
    }
    return name;
}

double peakMB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// One run: from spawning the program to the first damage of its window with the title.
Sample run(xcb_connection_t *c, xcb_window_t root, const std::string &title, const char *program)
{
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    Sample s;
    // Each window's title, read as it is set: asking for it at its first damage would delay the
    // frame's timing by a round trip for each other window drawn first.
    std::map<xcb_window_t, std::string> names;
    const uint8_t damageEvent = xcb_get_extension_data(c, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t *>(e)->window;
            const uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &properties);
            xcb_damage_create(c, xcb_generate_id(c), w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            names[w] = windowName(c, w); // a title set before the line above took effect
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
            if (p->atom == XCB_ATOM_WM_NAME)
                names[p->window] = windowName(c, p->window);
        } else if (type == damageEvent) {
            const xcb_window_t w = reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable;
            if (names[w] == title) {
                s.ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
                // Stopped first, so that the peak read is that of the frame, not of the work
                // the program goes on with after it.
                kill(pid, SIGSTOP);
                s.peakMB = peakMB(pid);
                free(e);
                break;
            }
        }
        free(e);
    }
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    waitpid(pid, nullptr, 0);
    // Let the server forget the windows before the next run.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
    (void)root;
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: bench_startup <runs> <title> <bare program> <label=program>...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string title = argv[2];
    // The floor first, then the programs measured against it.
    std::vector<std::string> labels = {""}, programs = {argv[3]};
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        labels.push_back(equals == std::string::npos ? arg : arg.substr(0, equals));
        programs.push_back(equals == std::string::npos ? arg : arg.substr(equals + 1));
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const size_t n = programs.size();
    std::vector<std::vector<double>> ms(n), mb(n);
    for (const std::string &program : programs)
        run(c, screen->root, title, program.c_str()); // warm the file cache
    for (int i = 0; i < runs; ++i) {
        for (size_t p = 0; p < n; ++p) {
            const Sample s = run(c, screen->root, title, programs[p].c_str());
            ms[p].push_back(s.ms);
            mb[p].push_back(s.peakMB);
        }
    }
    const double t0 = median(ms[0]), m0 = median(mb[0]);
    for (size_t p = 1; p < n; ++p) {
        const double t = median(ms[p]), m = median(mb[p]);
        const char *label = labels[p].c_str();
        std::printf("| %s: start to first frame (median of %d) | %.1f ms | %.1f ms | %.2f |\n", label, runs, t, t0, t / t0);
        std::printf("| %s: peak memory at first frame | %.1f MB | %.1f MB | %.2f |\n", label, m, m0, m / m0);
    }
    xcb_disconnect(c);
    return 0;
}
