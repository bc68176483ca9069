// Destroys the top-level window of the given name on the X server of $DISPLAY,
// as another program (a desktop's "force close") may do; with --close, asks it to
// close as a window manager does for its close box (WM_DELETE_WINDOW).
// Exit status 1: no such window.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_window_t findByName(xcb_connection_t* c, xcb_window_t w, const std::string& name) {
    if (auto* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr)) {
        const std::string found(static_cast<const char*>(xcb_get_property_value(prop)),
                                static_cast<size_t>(xcb_get_property_value_length(prop)));
        std::free(prop);
        if (found == name) return w;
    }
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t match = 0;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !match; ++i)
        match = findByName(c, children[i], name);
    std::free(tree);
    return match;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

xcb_void_cookie_t askToClose(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    return xcb_send_event_checked(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

}  // namespace

int main(int argc, char** argv) {
    const bool close = argc == 3 && std::string(argv[1]) == "--close";
    if (argc != 2 && !close) {
        std::fprintf(stderr, "usage: %s [--close] WINDOW-NAME\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = findByName(c, root, argv[argc - 1]);
    // Checked: the answer comes once the server has carried the request out.
    xcb_generic_error_t* error =
        w ? xcb_request_check(c, close ? askToClose(c, w) : xcb_destroy_window_checked(c, w)) : nullptr;
    const int status = !w ? 1 : error ? 2 : 0;
    std::free(error);
    xcb_disconnect(c);
    return status;
}
