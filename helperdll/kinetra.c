/* libkinetra.so: cuts the tail of a file out into a temporary file of its own. */
#define _DEFAULT_SOURCE

#include "helperdll/kinetra.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define KINETRA_EXPORT __attribute__((visibility("default")))

enum
{
    BLOCK_SIZE = 4096
};

static const char PREFIX[] = "/KNT";
static const char UNIQUE[] = "XXXXXX";
static const char SUFFIX[] = ".tmp";

/* Creates the file and writes its name into the buffer; -1 with an empty buffer
   when the path would not fit or no file could be created. Only the name and its
   NUL are written: the caller's bytes after them stay as they were. */
static int createTempFile(char *nameBuffer)
{
    const char *dir = getenv("TMPDIR");
    if (dir == NULL || dir[0] == '\0')
        dir = "/tmp";
    size_t dirLength = strlen(dir);
    while (dirLength > 0 && dir[dirLength - 1] == '/')
        --dirLength;

    nameBuffer[0] = '\0';
    const size_t nameLength = dirLength + strlen(PREFIX) + strlen(UNIQUE) + strlen(SUFFIX);
    if (nameLength + 1 > KINETRA_NAME_BUFFER_SIZE)
        return -1;

    char name[KINETRA_NAME_BUFFER_SIZE];
    char *p = name;
    memcpy(p, dir, dirLength);
    p += dirLength;
    memcpy(p, PREFIX, strlen(PREFIX));
    p += strlen(PREFIX);
    memcpy(p, UNIQUE, strlen(UNIQUE));
    p += strlen(UNIQUE);
    memcpy(p, SUFFIX, strlen(SUFFIX) + 1);

    /* Exclusive creation with mode 0600: nobody can slip a file or link in first. */
    const int fd = mkstemps(name, (int)strlen(SUFFIX));
    if (fd >= 0)
        memcpy(nameBuffer, name, nameLength + 1);
    return fd;
}

static int writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        data += n;
        length -= (size_t)n;
    }
    return 1;
}

static int copyTail(int source, int target, int32_t start)
{
    struct stat info;
    if (fstat(source, &info) != 0)
        return 0;
    /* 64-bit arithmetic: a start near the 32-bit limit must not wrap. */
    const off_t offset = (off_t)start - 1;
    if (offset >= info.st_size)
        return 1;
    if (lseek(source, offset, SEEK_SET) != offset)
        return 0;

    char block[BLOCK_SIZE];
    off_t remaining = info.st_size - offset;
    while (remaining > 0) {
        const size_t want = remaining < BLOCK_SIZE ? (size_t)remaining : BLOCK_SIZE;
        const ssize_t got = read(source, block, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        if (got == 0) /* the file shrank meanwhile: what was there is copied */
            break;
        if (!writeAll(target, block, (size_t)got))
            return 0;
        remaining -= got;
    }
    return 1;
}

KINETRA_EXPORT int16_t CONVERTDAT(const char *source, char *nameBuffer, int32_t start)
{
    if (nameBuffer == NULL)
        return 0;
    const int target = createTempFile(nameBuffer);
    if (target < 0)
        return 0;

    if (start < 1)
        start = 1;

    const int src = source == NULL ? -1 : open(source, O_RDONLY | O_CLOEXEC);
    if (src < 0) {
        close(target);
        return 0;
    }
    struct stat info;
    if (fstat(src, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(src);
        close(target);
        return 0;
    }

    int ok = copyTail(src, target, start);
    close(src);
    if (close(target) != 0)
        ok = 0;
    return ok ? 1 : 0;
}

KINETRA_EXPORT int16_t WEP(int16_t exitType)
{
    (void)exitType;
    return 1;
}
