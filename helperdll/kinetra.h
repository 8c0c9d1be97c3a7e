/* The helper library's two exports, as the program binds them by name. */
#ifndef KINETRA_HELPER_H
#define KINETRA_HELPER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the caller's name buffer; the library never writes past it. */
#define KINETRA_NAME_BUFFER_SIZE 255

/* Copies source from the 1-based position start to its end into a new, empty,
   uniquely named file "KNT??????.tmp" in $TMPDIR (else /tmp), whose full path is
   written NUL-terminated into nameBuffer before the source is opened. Returns 1
   when the whole tail was copied, 0 otherwise; the temporary file is left in
   place for the caller whenever its name is in the buffer. */
typedef int16_t (*ConvertDatFunction)(const char *source, char *nameBuffer, int32_t start);
int16_t CONVERTDAT(const char *source, char *nameBuffer, int32_t start);

/* Exit procedure; does nothing. */
int16_t WEP(int16_t exitType);

#ifdef __cplusplus
}
#endif

#endif
