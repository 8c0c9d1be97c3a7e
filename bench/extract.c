/* Animation extraction throughput: the helper library's CONVERTDAT, bound by name
 * with dlopen as the program binds it, against cp of the same bytes.
 * kinetra-bench-extract LIBRARY FILE START RUNS: prints the median seconds of one
 * CONVERTDAT call over RUNS calls; each temporary file it made is removed. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef int16_t (*ConvertDat)(const char *, char *, int32_t);

static int compare(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s LIBRARY FILE START RUNS\n", argv[0]);
        return 2;
    }
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    void *symbol = library ? dlsym(library, "CONVERTDAT") : NULL;
    ConvertDat convert = NULL;
    memcpy(&convert, &symbol, sizeof convert); /* an object pointer is no function pointer in ISO C */
    if (!convert) {
        fprintf(stderr, "%s: %s\n", argv[0], dlerror());
        return 1;
    }
    const int32_t start = (int32_t)atol(argv[3]);
    const int runs = atoi(argv[4]) > 0 ? atoi(argv[4]) : 1;
    double *seconds = calloc((size_t)runs, sizeof *seconds);
    for (int i = 0; i < runs; ++i) {
        char name[255];
        memset(name, ' ', sizeof name);
        struct timespec t0, t1;
        clock_gettime(CLOCK_MONOTONIC, &t0);
        const int16_t result = convert(argv[2], name, start);
        clock_gettime(CLOCK_MONOTONIC, &t1);
        if (result != 1) {
            fprintf(stderr, "%s: CONVERTDAT gave %d\n", argv[0], result);
            return 1;
        }
        unlink(name);
        seconds[i] = (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
    }
    qsort(seconds, (size_t)runs, sizeof *seconds, compare);
    printf("%.6f\n", seconds[runs / 2]);
    free(seconds);
    return 0;
}
