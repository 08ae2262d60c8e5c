// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command and tells what it cost, for bench/compare-tours.sh: its processor seconds
// (user + system, to the microsecond: most boards of the knight's tour challenge take
// milliseconds, which /usr/bin/time rounds away), its peak resident memory in KiB and its exit
// status (128 + the signal that ended it). The command runs pinned to the cores of CORES (a
// taskset list such as 12-14,3) and, with a BYTES above 0, limited to that much address space,
// so that a program that would take more fails alone instead of pressing a shared machine. Its
// standard output and error go to OUTPUT. This program execs the command itself, as small as it
// is, so that neither its memory nor the start of a wrapper counts for the command.
//
//   measure_run CORES BYTES OUTPUT COMMAND [ARG...]    prints "SECONDS PEAK_KIB STATUS"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The cores of a taskset list; false for a list that names none or is malformed.
bool readCores(const char* list, cpu_set_t& cores) {
    CPU_ZERO(&cores);
    const char* at = list;
    while (*at != '\0') {
        char* end = nullptr;
        const long first = std::strtol(at, &end, 10);
        long last = first;
        if (end == at || first < 0) return false;
        if (*end == '-') {
            at = end + 1;
            last = std::strtol(at, &end, 10);
            if (end == at || last < first) return false;
        }
        if (last >= CPU_SETSIZE) return false;
        for (long core = first; core <= last; ++core)
            CPU_SET(static_cast<int>(core), &cores);
        if (*end == ',')
            ++end;
        else if (*end != '\0')
            return false;
        at = end;
    }
    return CPU_COUNT(&cores) > 0;
}

[[noreturn]] void runChild(const cpu_set_t& cores, rlim_t bytes, int output, char** command) {
    if (sched_setaffinity(0, sizeof cores, &cores) != 0) {
        std::perror("measure_run: sched_setaffinity");
        _exit(126);
    }
    if (bytes > 0) {
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            std::perror("measure_run: setrlimit");
            _exit(126);
        }
    }
    if (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) _exit(126);
    close(output);
    execvp(command[0], command);
    std::fprintf(stderr, "measure_run: %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
}

} // namespace

int main(int argc, char** argv) {
    cpu_set_t cores;
    char* end = nullptr;
    const unsigned long long bytes = argc > 2 ? std::strtoull(argv[2], &end, 10) : 0;
    if (argc < 5 || !readCores(argv[1], cores) || end == argv[2] || *end != '\0') {
        std::fprintf(stderr, "usage: measure_run CORES BYTES OUTPUT COMMAND [ARG...]\n");
        return 2;
    }
    const int output = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        std::fprintf(stderr, "measure_run: %s: %s\n", argv[3], std::strerror(errno));
        return 2;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("measure_run: fork");
        return 2;
    }
    if (child == 0) runChild(cores, static_cast<rlim_t>(bytes), output, argv + 4);
    close(output);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("measure_run: wait4");
            return 2;
        }
    }
    const double seconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.4f %ld %d\n", seconds, usage.ru_maxrss, code);
    return 0;
}
