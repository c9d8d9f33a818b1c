/* fork_watch.so, preloaded into the program: notes every fork in the file
 * ZUB_FORK_LOG, and with ZUB_FORK_STALLS set keeps the child from ever
 * reaching its exec, as a child copied while another thread held the
 * allocator's lock does (it ends itself after a while). */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

pid_t fork(void)
{
    const char* log = getenv("ZUB_FORK_LOG");
    if (log) {
        const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            const char line[] = "fork\n";
            (void)!write(fd, line, strlen(line));
            close(fd);
        }
    }
    void* symbol = dlsym(RTLD_NEXT, "fork");
    pid_t (*realFork)(void);
    memcpy(&realFork, &symbol, sizeof realFork);
    const pid_t pid = realFork();
    if (pid == 0 && getenv("ZUB_FORK_STALLS")) {
        alarm(60);
        for (;;)
            pause();
    }
    return pid;
}
