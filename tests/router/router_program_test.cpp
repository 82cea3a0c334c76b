/*
 * Tests the router as a program: first the reading of its command line inside this process, then
 * the built executable as a child process. RunningProgram starts the child, reads the ports it
 * announces on standard output, and collects its exit status, while its standard error goes to a
 * log file. The order is start, first line, talk or signal, wait, and only then read the log,
 * which is complete once the child has ended. The sockets of the RouterTest fixture play the
 * game's side.
 */
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/startup_error.h"
#include "platform/temp_folder.h"
#include "router/router_command_line.h"
#include "router_harness.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment as the test.
extern char** environ;

namespace router::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Puts a program name in front, as main would receive it. The pointers are taken only after that
// insertion, which may move the strings, and they stay valid until the parser returns.
std::optional<RouterOptions> Parse(std::vector<std::string> words, std::ostream& out) {
    words.insert(words.begin(), "vellamoor-router");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseRouterCommandLine(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(RouterCommandLineTest, ReadsEveryOptionOverTheDefaults) {
    std::ostringstream out;
    const auto defaults = Parse({}, out);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->bindAddress, "127.0.0.1");
    EXPECT_EQ(defaults->port, 0);
    // No second port is an empty optional, which is not the same as the port 0 given further down.
    EXPECT_FALSE(defaults->altPort);
    EXPECT_EQ(defaults->path, "/ws");
    EXPECT_EQ(defaults->configFolder, platform::FindAssetFolder() / "Configs");
    EXPECT_FALSE(defaults->forcedUpdate || defaults->maintenance || defaults->appUpdateAvailable);

    const auto given = Parse({"--port", "8080", "--alt-port", "0", "--bind", "0.0.0.0", "--configs", "/srv/configs",
                              "--forced-update", "--maintenance", "--update-available"},
                             out);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->port, 8080);
    EXPECT_EQ(given->altPort, 0);
    EXPECT_EQ(given->bindAddress, "0.0.0.0");
    EXPECT_EQ(given->configFolder, "/srv/configs");
    EXPECT_TRUE(given->forcedUpdate && given->maintenance && given->appUpdateAvailable);
    // Checked before --help is tried, because both use the same stream.
    EXPECT_TRUE(out.str().empty());

    // Help is not an error: the parser returns no options, throws nothing and writes its text to
    // the stream.
    EXPECT_FALSE(Parse({"--help"}, out));
    EXPECT_THAT(out.str(), HasSubstr("--update-available"));
}

TEST(RouterCommandLineTest, ABadOptionIsOneLineWithTheUsageStatus) {
    // Covers values that are no number or out of range (70000 is above 65535), a missing or empty
    // value, unknown words, and a host name where an address is wanted.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "abc"}, {"--port", "70000"}, {"--alt-port", "-1"},    {"--port"}, {"--configs", ""},
        {"--bogus"},       {"extra"},           {"--bind", "localhost"},
    };
    for (const auto& words : bad) {
        SCOPED_TRACE(words.front());
        std::ostringstream out;
        try {
            Parse(words, out);
            // Reached only when nothing was thrown; an exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const platform::StartupError& e) {
            EXPECT_EQ(e.ExitStatus(), platform::StartupError::kUsageStatus);
            EXPECT_THAT(std::string(e.what()), Not(HasSubstr("\n")));
            EXPECT_THAT(std::string(e.what()), HasSubstr("see --help"));
        }
    }
}

// The program, started with its output on a pipe and its log in a file.
class RunningProgram {
public:
    // posix_spawn does not search PATH, so VM_ROUTER_PROGRAM has to be a path. It wants a
    // null-terminated array of writable strings, which is why the words are copied and left alone
    // once argv points into them.
    RunningProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
        std::vector<std::string> words = {VM_ROUTER_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int pipe[2];
        // Close-on-exec keeps both original ends out of the child. The copy made by adddup2 lacks
        // the flag, so standard output is the child's only write end.
        EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        // With the parent's write end closed above, the child's exit shows up here as end of file;
        // otherwise FirstLine would wait out its patience.
        out_ = pipe[0];
    }
    ~RunningProgram() {
        // A status means the child was already reaped and its number may belong to another process
        // by now. The test for a positive pid keeps -1 away from kill, where it stands for every
        // process that may be signalled.
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(out_);
    }
    // A copy would kill the same child and close the same descriptor a second time.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The first line it writes, or what it wrote before it ended or the patience ran out.
    std::string FirstLine() {
        std::string line;
        char c = 0;
        // Read one byte at a time, so nothing after the newline is consumed. The patience applies
        // to each byte, not to the whole line.
        pollfd ready{out_, POLLIN, 0};
        while (::poll(&ready, 1, kPatienceMs) == 1 && ::read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    void Signal(int signal) const { ::kill(pid_, signal); }

    // Its exit status once it has ended by itself within the patience; none when it has not.
    std::optional<int> Wait() {
        // 500 tries, 10 ms apart, make up the five seconds. WNOHANG lets waitpid return at once
        // while the child still runs.
        for (int waited = 0; waited < kPatienceMs; waited += kStepMs) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                // Death by a signal is told apart from an exit, as shells do it: SIGTERM, number
                // 15, gives 143.
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return status_;
            }
            ::usleep(kStepMs * 1000);
        }
        // status_ stays empty, so the destructor still kills and reaps the child.
        return std::nullopt;
    }

private:
    static constexpr int kPatienceMs = 5000;
    static constexpr int kStepMs = 10;
    pid_t pid_ = -1;
    int out_ = -1;
    std::optional<int> status_;
};

TEST_F(RouterTest, TheProgramServesUntilASignalStopsItCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        platform::testing::TempFolder folder;
        // The system picks both ports, so runs do not collide; the numbers are known only from the
        // line the program prints.
        RunningProgram program({"--configs", FixturePath("configs").string(), "--alt-port", "0"}, folder / "log");
        const std::string line = program.FirstLine();
        unsigned port = 0, alt = 0;
        // Both numbers must be converted. If not, the test returns here and the destructor ends
        // the child.
        ASSERT_EQ(std::sscanf(line.c_str(), "vellamoor-router: listening on port %u and port %u", &port, &alt), 2)
            << line;

        for (const unsigned listening : {port, alt}) {
            // This test never calls Start(), so router_ is null: the port has to be given, and
            // pumping polls the client side only.
            TestClient& game = Connect(static_cast<std::uint16_t>(listening));
            EXPECT_EQ(Ask(game, JoinFrame()).endpoint, "JA");
            EXPECT_EQ(Ask(game, UserGetFrame()).endpoint, "UG");
        }
        program.Signal(signal);
        // Zero means that the program handled the signal and returned by itself; being killed by
        // it would give 143 or 130.
        EXPECT_EQ(program.Wait(), 0);
        const auto log = platform::ReadTextFile(folder / "log");
        EXPECT_THAT(log.value_or(""), HasSubstr("router: stopped"));
    }
}

TEST_F(RouterTest, TheProgramRefusesToStartWithOneLineAndAStatus) {
    // Occupies a port within this process, which the last case then asks the program to listen on.
    Start();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"--port", "x"}, platform::StartupError::kUsageStatus, "--port"},
        {{"--configs", "/nonexistent/configs"}, platform::StartupError::kFailureStatus, "is not a folder"},
        {{"--configs", FixturePath("configs").string(), "--port", std::to_string(router_->Port())},
         platform::StartupError::kFailureStatus,
         "cannot listen on 127.0.0.1 port " + std::to_string(router_->Port())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        platform::testing::TempFolder folder;
        RunningProgram program(c.arguments, folder / "log");
        // Blocks until the program closes its output by ending; an empty result shows that it
        // never announced a port.
        EXPECT_EQ(program.FirstLine(), "");
        EXPECT_EQ(program.Wait(), c.status);
        std::istringstream log(platform::ReadTextFile(folder / "log").value_or(""));
        std::vector<std::string> reasons;
        for (std::string line; std::getline(log, line);) {
            // rfind from position 0 tests for a prefix, so other log lines may be present, but
            // exactly one may give the reason.
            if (line.rfind("vellamoor-router: ", 0) == 0) reasons.push_back(line);
        }
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_THAT(reasons[0], HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace router::testing
