/*
 * Talks to the X server and the window manager over the connection Qt already holds. Reads wait
 * for a reply, which is freed after use; requests to the window manager go as client messages to
 * the root window and are flushed at once, with no answer awaited. CreateDesktop() picks the X11
 * implementation when there is a connection and an inert one otherwise, so its callers need not
 * tell the two apart.
 */
#include "platform/x11.h"

#include "platform/xcbroutines.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

xcb_connection_t *QtXcbConnection()
{
    if (!qGuiApp)
        return nullptr;
    // The interface is null when Qt runs on another platform, such as Wayland.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t ScreenRoot(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    return xcb_setup_roots_iterator(setup).data->root;
}

xcb_atom_t InternAtom(xcb_connection_t *c, const char *name)
{
    // With only_if_exists at 0 the server makes a missing atom, so NONE means that the request
    // failed. Each call waits for one round trip.
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

namespace {

// Sends an EWMH request to the window manager as a pager would (source 2), so
// that focus-stealing prevention lets the user's own window come back.
void sendRootMessage(xcb_connection_t *c, xcb_window_t window, const char *type, uint32_t d0, uint32_t d1,
                     uint32_t d2)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = InternAtom(c, type);
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    // The window manager selects substructure events on the root; these masks make the message
    // reach it, though the event names another window.
    xcb_send_event(c, 0, ScreenRoot(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

class X11Desktop final : public IDesktop
{
public:
    explicit X11Desktop(xcb_connection_t *c) : m_c(c) {}

    WindowHandle activeWindow() const override
    {
        const xcb_atom_t active = InternAtom(m_c, "_NET_ACTIVE_WINDOW");
        // The length counts 32-bit units: 1 asks for one window id. A missing property comes back
        // with type NONE, so the checks below leave the handle at 0, no window.
        auto cookie = xcb_get_property(m_c, 0, ScreenRoot(m_c), active, XCB_ATOM_WINDOW, 0, 1);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_c, cookie, nullptr);
        WindowHandle w = 0;
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
            xcb_get_property_value_length(reply) >= 4)
            w = *static_cast<xcb_window_t *>(xcb_get_property_value(reply));
        free(reply);
        return w;
    }

    void activate(WindowHandle window) override
    {
        if (window == 0)
            return;
        // The fields are the source, the time of the user's action and the requestor's own active
        // window, 0 for none.
        sendRootMessage(m_c, static_cast<xcb_window_t>(window), "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME, 0);
    }

    void bringToTop(WindowHandle window) override
    {
        if (window == 0)
            return;
        // Above = 0 in the EWMH stacking request.
        sendRootMessage(m_c, static_cast<xcb_window_t>(window), "_NET_RESTACK_WINDOW", 2, XCB_NONE, 0);
    }

private:
    // Borrowed from Qt, so it is not closed here.
    xcb_connection_t *m_c;
};

class NullDesktop final : public IDesktop
{
public:
    WindowHandle activeWindow() const override { return 0; }
    void activate(WindowHandle) override {}
    void bringToTop(WindowHandle) override {}
};
} // namespace

std::unique_ptr<IDesktop> CreateDesktop()
{
    if (xcb_connection_t *c = QtXcbConnection())
        return std::make_unique<X11Desktop>(c);
    return std::make_unique<NullDesktop>();
}

bool X11ActiveWindowFullscreen()
{
    xcb_connection_t *c = QtXcbConnection();
    if (!c)
        return false;
    const WindowHandle active = X11Desktop(c).activeWindow();
    if (active == 0)
        return false;
    const xcb_atom_t state = InternAtom(c, "_NET_WM_STATE");
    const xcb_atom_t fullscreen = InternAtom(c, "_NET_WM_STATE_FULLSCREEN");
    auto cookie = xcb_get_property(c, 0, static_cast<xcb_window_t>(active), state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes are three atoms. The request above reads at most 64 of
        // them.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == fullscreen;
    }
    free(reply);
    return found;
}

void X11Bell()
{
    if (xcb_connection_t *c = QtXcbConnection()) {
        // 0 percent rings at the user's base volume. No reply is awaited, so the flush is what
        // sends the request now.
        xcb_bell(c, 0);
        xcb_flush(c);
    }
}
