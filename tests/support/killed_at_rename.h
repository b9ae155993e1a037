// Test support: runs a routine in a child process and kills it (SIGKILL) at
// the moment a crash hurts a save most, its nth rename of a file: just
// before the rename takes effect or just after. The child is traced by
// this process (ptrace), which stops it at every system call, so the kill
// lands at exactly that point however busy the machine is.
#pragma once

#include <csignal>
#include <functional>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessellon_test {

enum class ERenameKill
{
    kBeforeTheRename,
    kAfterTheRename,
};

enum class EKillAtRename
{
    kKilled,
    // The routine ended with fewer renames than asked for.
    kEndedFirst,
    // The child could not be traced.
    kNotTraced,
};

inline bool IsRenameCall(unsigned long long number)
{
#ifdef SYS_rename
    if (number == SYS_rename) {
        return true;
    }
#endif
    return number == SYS_renameat || number == SYS_renameat2;
}

// The routine runs on the child's only thread; it must not start threads.
inline EKillAtRename RunKilledAtRename(const std::function<void()>& routine, int renameNumber, ERenameKill when)
{
    const pid_t child = fork();
    if (child < 0) {
        return EKillAtRename::kNotTraced;
    }
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(3);
        }
        raise(SIGSTOP);
        routine();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return EKillAtRename::kNotTraced;
    }
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    const auto kill = [child] {
        ::kill(child, SIGKILL);
        int ended = 0;
        waitpid(child, &ended, 0);
        return EKillAtRename::kKilled;
    };
    int renames = 0;
    bool inTheRename = false;
    int pass = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(long(pass))) != 0
            || waitpid(child, &status, 0) != child) {
            kill();
            return EKillAtRename::kNotTraced;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 3 ? EKillAtRename::kNotTraced
                                                                 : EKillAtRename::kEndedFirst;
        }
        pass = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status); // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) <= 0) {
            kill();
            return EKillAtRename::kNotTraced;
        }
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && IsRenameCall(info.entry.nr) && ++renames == renameNumber) {
            if (when == ERenameKill::kBeforeTheRename) {
                return kill();
            }
            inTheRename = true;
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && inTheRename) {
            return kill();
        }
    }
}

} // namespace tessellon_test
