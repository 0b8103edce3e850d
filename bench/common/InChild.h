#pragma once

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// Runs one measurement in a child process and waits for it, so the peak
// memory the child prints is its own; its lines go to stdout. Fork before
// the parent starts any thread pool: the child gets none of its threads.
template<typename Work>
bool inChild(Work work)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const bool ok = work();
        std::fflush(stdout);
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
