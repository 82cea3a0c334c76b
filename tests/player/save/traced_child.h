#pragma once
// Runs a piece of the test in a child process that stops at the entry and the exit of every system call, so that
// a test can kill it at any one of them, shorten a write, or make a call fail as a full disk would. Linux on
// x86-64 only.
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace traced_child {

struct Stop {
    int index = 0;           // counted from 0 over every stop of the run
    long call = 0;           // SYS_write, SYS_fsync, ...
    bool entry = false;      // at the entry; at the exit otherwise
    std::uint64_t arg[3]{};  // the first three arguments; a change at an entry reaches the call
};

enum class Act { Go, Kill, FailWithFullDisk };

struct End {
    bool killed = false;
    int exitCode = -1;
    int stops = 0;
};

// `body` runs in the child and its result is the child's exit code; `decide` runs in the test at every stop.
inline End Run(const std::function<int()>& body, const std::function<Act(Stop&)>& decide) {
    std::fflush(nullptr);  // or the child would write out what the test has buffered again
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    End end;
    bool failing = false;
    int signal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
        signal = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            end.exitCode = WEXITSTATUS(status);
            return end;
        }
        if (WIFSIGNALED(status)) {
            end.killed = true;
            return end;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // not ours: hand it on
            continue;
        }
        user_regs_struct regs{};
        ::ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
        Stop stop;
        stop.index = end.stops++;
        stop.call = static_cast<long>(regs.orig_rax);
        stop.entry = static_cast<long long>(regs.rax) == -ENOSYS;
        stop.arg[0] = regs.rdi;
        stop.arg[1] = regs.rsi;
        stop.arg[2] = regs.rdx;
        if (failing && !stop.entry) {
            regs.rax = static_cast<unsigned long long>(-ENOSPC);
            ::ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
            failing = false;
            continue;
        }
        switch (decide(stop)) {
            case Act::Kill:
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                end.killed = true;
                return end;
            case Act::FailWithFullDisk:
                if (stop.entry) {
                    regs.orig_rax = static_cast<unsigned long long>(-1);  // the call is skipped
                    failing = true;
                }
                break;
            case Act::Go: break;
        }
        if (stop.entry) {
            regs.rdi = stop.arg[0];
            regs.rsi = stop.arg[1];
            regs.rdx = stop.arg[2];
            ::ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
        }
    }
}

}  // namespace traced_child
