// Destroys the top-level window of the given name on the X server of $DISPLAY,
// as another program (a desktop's "force close") may do. Exit status 1: no such window.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = findByName(c, root, argv[1]);
    // Checked: the answer comes once the server has carried the request out.
    xcb_generic_error_t* error = w ? xcb_request_check(c, xcb_destroy_window_checked(c, w)) : nullptr;
    const int status = !w ? 1 : error ? 2 : 0;
    std::free(error);
    xcb_disconnect(c);
    return status;
}
