// A scratch directory of a short path, for local sockets: a socket's address
// holds only about a hundred bytes, and the build tree may lie deep.
#pragma once

#include <QString>

inline QString ShortDirTemplate()
{
    return QStringLiteral("/tmp/kinetra-XXXXXX");
}
