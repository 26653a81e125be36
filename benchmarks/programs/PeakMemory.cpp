// Runs a program and prints its peak memory in kilobytes. A new process inherits the peak of its
// parent, so the parent that measures has to be a small one.

#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int, char **argv)
{
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        return 1;
    }
    int status = 1;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return status != 0;
}
