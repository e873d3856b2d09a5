#include "OpenForReading.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Opens with flags that never wait, then wraps the descriptor in a stream. If the wrap fails, it
// closes the descriptor and keeps errno.
std::FILE* OpenForReading(const char* path)
{
    // O_NONBLOCK changes nothing for a regular file.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}
