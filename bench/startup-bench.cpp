// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the built program and a bare engine window (an empty QWebEngineView shown) by turns, five times each
// ("-n N" sets N), and prints for each start the seconds from the process start until the title picture is on
// screen, until the main window is on screen and until the start picture shows in it, beside the seconds until
// the bare engine window is on screen. On screen means painted, not just mapped: the bench watches the X server
// for the window's map and then for the drawing into it (the DAMAGE extension), and reads the window back after
// each drawing. The title picture is on screen once its window holds the picture's colours, the main window once
// its controls are drawn, the start picture once the main window holds a photograph's many colours; the bare
// window once anything was drawn into it after its map. Run it under an X display (Xvfb will do); both get fresh
// user folders of their own for the whole run, so the program's first start finds its caches empty (the graphics
// driver's compiled shaders among them), as the first start after installing does, and the later starts find
// them filled.

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(20);
const char *const BareTitle = "Leeres Engine-Fenster";
const char *const MainTitle = "Lesarium 1.5";
// Distinct colours a window holds once drawn. The title picture has about 5,600; the main window's controls
// alone paint about 1,000 to 1,600 and a blank window one; the start picture brings tens of thousands.
constexpr std::size_t TitlePictureColours = 1000;
constexpr std::size_t ControlsColours = 500;
constexpr std::size_t PictureColours = 10000;

// The bare engine window, run in a process of its own as the program is.
int runBareWindow(int argc, char **argv)
{
    // Quiet and with the same context sharing as the program.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QWebEngineView view;
    view.setWindowTitle(QString::fromUtf8(BareTitle));
    view.resize(800, 600);
    view.show();
    return application.exec();
}

struct Timings {
    std::optional<double> titlePicture, mainWindow, startPicture;
};

class XDisplay {
public:
    XDisplay()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "startup-bench: no X display (set DISPLAY)\n");
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        damageEvent_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        netWmWindowType_ = atom("_NET_WM_WINDOW_TYPE");
        splashType_ = atom("_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_flush(connection_);
    }
    ~XDisplay() { xcb_disconnect(connection_); }

    struct Event {
        xcb_window_t window;
        bool mapped; // else drawn into
    };

    // The next window mapped on the display or drawn into after watch(), or none when the time is up.
    std::optional<Event> next(Clock::time_point until)
    {
        while (true) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const int type = event->response_type & ~0x80;
                std::optional<Event> found;
                if (type == XCB_MAP_NOTIFY)
                    found = Event { reinterpret_cast<xcb_map_notify_event_t *>(event)->window, true };
                else if (type == damageEvent_) {
                    const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                    xcb_damage_subtract(connection_, damage->damage, XCB_NONE, XCB_NONE);
                    found = Event { damage->drawable, false };
                }
                std::free(event);
                if (found)
                    return found;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd descriptor { xcb_get_file_descriptor(connection_), POLLIN, 0 };
            poll(&descriptor, 1, static_cast<int>(std::min<long long>(left, 50)));
        }
    }

    // Reports every drawing into the window from now on.
    void watch(xcb_window_t window)
    {
        xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }

    std::string title(xcb_window_t window) const
    {
        const std::string bytes = property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        return bytes.empty() ? property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")) : bytes;
    }

    bool isSplash(xcb_window_t window) const
    {
        const std::string types = property(window, netWmWindowType_, XCB_ATOM_ATOM);
        for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= types.size(); at += sizeof(xcb_atom_t)) {
            xcb_atom_t type;
            std::memcpy(&type, types.data() + at, sizeof type);
            if (type == splashType_)
                return true;
        }
        return false;
    }

    // What the window shows now, as pixels; empty when it cannot be read.
    std::vector<uint32_t> pixels(xcb_window_t window) const
    {
        xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (!geometry)
            return {};
        xcb_get_image_reply_t *image = xcb_get_image_reply(connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr);
        std::free(geometry);
        if (!image)
            return {};
        const auto *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image));
        std::vector<uint32_t> pixels(data, data + xcb_get_image_data_length(image) / 4);
        std::free(image);
        return pixels;
    }

    // How many different colours the window shows now; none when it cannot be read.
    std::size_t colours(xcb_window_t window) const
    {
        const std::vector<uint32_t> shown = pixels(window);
        return std::unordered_set<uint32_t>(shown.begin(), shown.end()).size();
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr);
        if (!reply)
            return {};
        const std::string value(
            static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t *connection_;
    xcb_window_t root_;
    int damageEvent_;
    xcb_atom_t netWmWindowType_;
    xcb_atom_t splashType_;
};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts the program in a process group of its own, so that the engine's processes end with it.
pid_t start(const std::vector<std::string> &command)
{
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv.front(), nullptr, &attributes, argv.data(), environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    return pid;
}

void stop(pid_t pid)
{
    kill(-pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
    usleep(500 * 1000); // lets the engine's processes go before the next start
}

Timings measureProgram(XDisplay &display, const std::string &program)
{
    Timings timings;
    const auto started = Clock::now();
    const pid_t pid = start({ program });
    if (pid < 0)
        return timings;
    const auto until = started + GiveUpAfter;
    std::optional<xcb_window_t> title, main;
    while (!timings.startPicture) {
        const std::optional<XDisplay::Event> event = display.next(until);
        if (!event)
            break;
        // A window may be mapped again as a new one (Qt makes a new one for a window that gets a GL child).
        if (event->mapped) {
            if (display.isSplash(event->window))
                display.watch(*(title = event->window));
            else if (display.title(event->window) == MainTitle)
                display.watch(*(main = event->window));
            else
                continue;
        }
        // A window mapped with its content already drawn counts at its map.
        if (event->window == title && !timings.titlePicture && display.colours(*title) >= TitlePictureColours)
            timings.titlePicture = secondsSince(started);
        if (event->window != main)
            continue;
        const std::size_t colours = display.colours(*main);
        if (!timings.mainWindow && colours >= ControlsColours)
            timings.mainWindow = secondsSince(started);
        if (colours >= PictureColours)
            timings.startPicture = secondsSince(started);
    }
    stop(pid);
    return timings;
}

std::optional<double> measureBare(XDisplay &display, const std::string &self)
{
    const auto started = Clock::now();
    const pid_t pid = start({ self, "--bare" });
    if (pid < 0)
        return std::nullopt;
    std::optional<xcb_window_t> bare;
    std::vector<uint32_t> atMap;
    std::optional<double> shown;
    while (!shown) {
        const std::optional<XDisplay::Event> event = display.next(started + GiveUpAfter);
        if (!event)
            break;
        if (event->mapped && display.title(event->window) == BareTitle) {
            bare = event->window;
            display.watch(*bare);
            atMap = display.pixels(*bare);
        } else if (!event->mapped && event->window == bare && display.pixels(*bare) != atMap)
            shown = secondsSince(started);
    }
    stop(pid);
    return shown;
}

std::string figure(const std::optional<double> &seconds)
{
    char text[32];
    if (!seconds)
        return "   -  ";
    std::snprintf(text, sizeof text, "%5.2f s", *seconds);
    return text;
}

std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);
    int runs = 5;
    std::string program = LESARIUM_PROGRAM_DIR "/lesarium";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "-n") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--program") == 0)
            program = argv[i + 1];
    }

    // Fresh user folders for both, kept for the whole run, so no start touches the user's own.
    const QTemporaryDir home;
    setenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    // The engine's sandbox cannot start as root, as on the build machines; as anyone else it stays on.
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);

    XDisplay display;
    std::printf(
        "%s, %d starts each, taking turns; load average before: %s\n", program.c_str(), runs, loadAverage().c_str());
    std::printf("%-5s %-15s %-13s %-15s | %s\n", "start", "title picture", "main window", "start picture",
        "bare engine window");
    std::vector<double> titles, mains, pictures, bares;
    const auto keep = [](std::vector<double> &into, const std::optional<double> &value) {
        if (value)
            into.push_back(*value);
    };
    for (int run = 1; run <= runs; ++run) {
        const Timings timings = measureProgram(display, program);
        const std::optional<double> bare = measureBare(display, "/proc/self/exe");
        keep(titles, timings.titlePicture);
        keep(mains, timings.mainWindow);
        keep(pictures, timings.startPicture);
        keep(bares, bare);
        std::printf("%-5d %-15s %-13s %-15s | %s\n", run, figure(timings.titlePicture).c_str(),
            figure(timings.mainWindow).c_str(), figure(timings.startPicture).c_str(), figure(bare).c_str());
        std::fflush(stdout);
    }
    std::printf("%-5s %-15s %-13s %-15s | %s\n", "median", figure(median(titles)).c_str(),
        figure(median(mains)).c_str(), figure(median(pictures)).c_str(), figure(median(bares)).c_str());
    std::printf("start 1 found the caches empty, as the first start after installing does\n");
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
