// The program's own X connection (Qt's) and the small requests the platform
// services share on it.
#pragma once

#include <xcb/xcb.h>

// Null without an X server.
xcb_connection_t *QtXcbConnection();
// The root window of the display's first screen.
xcb_window_t ScreenRoot(xcb_connection_t *c);
// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t *c, const char *name);
