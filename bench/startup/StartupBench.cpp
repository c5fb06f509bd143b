// Starts a bare SDL window and then the game, on the same display, and compares them: the time to the first
// frame, the peak memory, and the game's time from the end of its intro to the world map and its share of a
// core while it is hidden. The time server is an answerer of our own on the loopback.
//
//     xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bin/startup-benchmark
//
// Each start is made five times, turn about, and the medians are compared, since a busy machine may slow any
// one of them. It exits with 1 if the game misses a target.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kFirstFrameShare = 1.5;
constexpr double kIntroToMap = 0.5;
constexpr double kExtraMegabytes = 100;
constexpr double kHiddenShare = 0.02;
constexpr int kStarts = 5;
/// How long the game runs on the map before it is measured, and how long it is then measured hidden.
constexpr std::chrono::seconds kOnMap{3};
constexpr std::chrono::seconds kSettle{1};
constexpr std::chrono::seconds kHidden{10};
constexpr std::chrono::seconds kPatience{60};

constexpr const char* kFirstFrame = "The first frame is shown";
constexpr const char* kIntroEnd = "Scene \"logo\"";
constexpr const char* kOnWorldMap = "Game state WorldMap";

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// --- The bare window, in a process of its own ---

/// As the game opens its window and its renderer, and then draws nothing but the clear colour.
int RunBareWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    for (bool first = true;; first = false) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) std::fprintf(stderr, "%s\n", kFirstFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// --- The time server ---

/// Answers every request on the loopback with the time now, until it is destroyed.
class TimeServer {
public:
    TimeServer() {
        m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_Socket < 0 || bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            Fail("cannot open the time server");
        }
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }

    ~TimeServer() {
        m_Stopping = true;
        m_Thread.join();
        close(m_Socket);
    }

    int Port() const { return m_Port; }
    int Answers() const { return m_Answers; }

private:
    void Serve() {
        constexpr std::uint32_t kFrom1900To1970 = 2'208'988'800U;
        while (!m_Stopping) {
            pollfd waiting{m_Socket, POLLIN, 0};
            if (poll(&waiting, 1, 100) <= 0) continue;
            unsigned char packet[48];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            if (recvfrom(m_Socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length) <=
                0)
                continue;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const std::uint32_t words[] = {
                static_cast<std::uint32_t>(now.tv_sec) + kFrom1900To1970,
                static_cast<std::uint32_t>((static_cast<double>(now.tv_nsec) / 1e9) * 4294967296.0)};
            std::memset(packet, 0, sizeof packet);
            packet[0] = 0x1C;  // No warning, version 3, a server.
            packet[1] = 1;     // Stratum 1.
            for (int word = 0; word < 2; ++word) {
                const std::uint32_t big = htonl(words[word]);
                std::memcpy(packet + 40 + 4 * word, &big, 4);
            }
            sendto(m_Socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), length);
            ++m_Answers;
        }
    }

    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping = false;
    std::atomic<int> m_Answers = 0;
    std::thread m_Thread;
};

// --- A program under watch ---

/// A child whose standard error is read line by line, each line stamped with when it came.
class Watched {
public:
    explicit Watched(const std::vector<std::string>& arguments) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        m_Start = Clock::now();
        const int failed = posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        m_Output = pipeEnds[0];
        if (failed) Fail("cannot start " + arguments[0]);
    }

    ~Watched() {
        Stop();
        close(m_Output);
    }

    /// Seconds from the start until a line that contains `text`, which may have come already.
    double WaitFor(const std::string& text) {
        const Clock::time_point deadline = Clock::now() + kPatience;
        for (std::size_t seen = 0;; ++seen) {
            while (seen == m_Lines.size()) {
                if (Clock::now() > deadline || !ReadSome(deadline)) Fail("never saw \"" + text + "\"");
            }
            if (m_Lines[seen].text.find(text) != std::string::npos)
                return Seconds(m_Lines[seen].at - m_Start).count();
        }
    }

    /// Reads what has come meanwhile, so that the pipe never fills up.
    void Keep(std::chrono::seconds time) {
        const Clock::time_point until = Clock::now() + time;
        while (Clock::now() < until && ReadSome(until)) continue;
    }

    /// From /proc/PID/status, in megabytes.
    double PeakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(m_Pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        Fail("no VmHWM for " + std::to_string(m_Pid));
    }

    /// User and system time of all threads, in seconds.
    double CpuSeconds() const {
        std::ifstream file("/proc/" + std::to_string(m_Pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(file)), {});
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        for (int number = 3; number <= 15 && fields >> field; ++number) {
            if (number >= 14) ticks += std::stol(field);
        }
        return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    pid_t Pid() const { return m_Pid; }

    /// Asks it to quit, as closing the window does, and waits for it.
    void Stop() {
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(std::exchange(m_Pid, 0), &status, 0);
    }

private:
    struct Line {
        std::string text;
        Clock::time_point at;
    };

    /// False once the child has closed its end.
    bool ReadSome(Clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd waiting{m_Output, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) return true;
        char buffer[4096];
        const ssize_t got = read(m_Output, buffer, sizeof buffer);
        if (got <= 0) return false;
        const Clock::time_point now = Clock::now();
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\n') {
                m_Partial += buffer[i];
                continue;
            }
            m_Lines.push_back({std::exchange(m_Partial, {}), now});
        }
        return true;
    }

    pid_t m_Pid = 0;
    int m_Output = -1;
    Clock::time_point m_Start;
    std::string m_Partial;
    std::vector<Line> m_Lines;
};

/// Runs a command to its end; false if it failed.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Unmaps the game's window, as minimising does. Without a window manager nothing would answer a wish to
/// minimise, so the window is hidden outright; the game hears of both in the same way.
void Hide(pid_t pid) {
    const std::string search = "xdotool search --sync --onlyvisible --pid " + std::to_string(pid);
    if (!Run({"sh", "-c", search + " | head -n 1 | xargs -r -n 1 xdotool windowunmap"}))
        Fail("cannot hide the game's window with xdotool");
}

struct Row {
    const char* what;
    double bare, game;  ///< No bare figure if negative.
    const char* unit;
    std::string target;
    bool met;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Measure(const std::string& self) {
    if (!std::getenv("DISPLAY")) Fail("there is no display; run it under xvfb-run");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crumbtrail-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{folder};
    TimeServer timeServer;
    const std::filesystem::path settings = folder / "settings.json";
    std::ofstream(settings) << "{\"timeServer\": \"127.0.0.1\", \"timeServerPort\": " << timeServer.Port()
                            << "}\n";
    const std::vector<std::string> game{CRUMBTRAIL_PROGRAM, "--data-dir", (folder / "data").string(),
                                        "--settings", settings.string()};
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    {
        // A first run leaves a returning player, who starts on the map.
        Watched firstRun(game);
        firstRun.WaitFor("Game state ThreeMatch");
    }
    std::vector<double> bareFirstFrames, firstFrames, introsToMap;
    for (int start = 1; start < kStarts; ++start) {
        Watched bare({self, "--bare"});
        bareFirstFrames.push_back(bare.WaitFor(kFirstFrame));
        bare.Stop();
        Watched played(game);
        firstFrames.push_back(played.WaitFor(kFirstFrame));
        introsToMap.push_back(played.WaitFor(kOnWorldMap) - played.WaitFor(kIntroEnd));
    }
    // The last start of each is also kept running a while, for its memory.
    Watched bare({self, "--bare"});
    bareFirstFrames.push_back(bare.WaitFor(kFirstFrame));
    bare.Keep(kOnMap);
    const double bareMegabytes = bare.PeakMegabytes();
    bare.Stop();
    Watched played(game);
    firstFrames.push_back(played.WaitFor(kFirstFrame));
    introsToMap.push_back(played.WaitFor(kOnWorldMap) - played.WaitFor(kIntroEnd));
    played.Keep(kOnMap);
    const double megabytes = played.PeakMegabytes();
    const double bareFirstFrame = Median(bareFirstFrames);
    const double firstFrame = Median(firstFrames);
    const double introToMap = Median(introsToMap);
    Hide(played.Pid());
    played.Keep(kSettle);
    const double before = played.CpuSeconds();
    played.Keep(kHidden);
    const double hiddenShare = (played.CpuSeconds() - before) / static_cast<double>(kHidden.count());
    played.Stop();

    char text[64];
    const auto format = [&text](const char* pattern, double value) {
        std::snprintf(text, sizeof text, pattern, value);
        return std::string(text);
    };
    const Row rows[] = {
        {"first frame", bareFirstFrame * 1e3, firstFrame * 1e3, "ms",
         format("<= %.0f ms", bareFirstFrame * 1e3 * kFirstFrameShare),
         firstFrame <= bareFirstFrame * kFirstFrameShare},
        {"intro's end to the map", -1, introToMap * 1e3, "ms", format("<= %.0f ms", kIntroToMap * 1e3),
         introToMap <= kIntroToMap},
        {"peak memory", bareMegabytes, megabytes, "MB", format("<= %.0f MB", bareMegabytes + kExtraMegabytes),
         megabytes <= bareMegabytes + kExtraMegabytes},
        {"a core while hidden", -1, hiddenShare * 100, "%", format("< %.0f %%", kHiddenShare * 100),
         hiddenShare < kHiddenShare},
    };
    bool allMet = timeServer.Answers() > 0;
    std::printf("%-24s %10s %10s   %s\n", "", "bare", "game", "target");
    for (const Row& row : rows) {
        const std::string bareText = row.bare < 0 ? "" : format("%7.1f ", row.bare) + row.unit;
        std::printf("%-24s %10s %7.1f %-2s   %-12s %s\n", row.what, bareText.c_str(), row.game, row.unit,
                    row.target.c_str(), row.met ? "met" : "MISSED");
        allMet &= row.met;
    }
    std::printf("time server answers: %d\n", timeServer.Answers());
    return allMet ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBareWindow();
    try {
        return Measure(std::filesystem::read_symlink("/proc/self/exe").string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup-benchmark: %s\n", error.what());
        return 2;
    }
}
