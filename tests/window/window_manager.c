// Does to an X window what a window manager does when the player presses its buttons, for a virtual X server that
// runs none:
//
//     vm-window-manager close WINDOW_ID      the close button: a WM_DELETE_WINDOW message of the WM_PROTOCOLS family
//     vm-window-manager minimize WINDOW_ID   the window goes to the task bar: its state says it is hidden
//     vm-window-manager restore WINDOW_ID    it comes back
//
// The window decides for itself what to do; nothing is destroyed or unmapped from outside. DISPLAY names the X
// server. Exits 0 once the request is made, 1 when the window does not take part in the close protocol, 2 on a
// usage or connection error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int TakesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = NULL;
    int count = 0;
    int found = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count)) return 0;
    for (int i = 0; i < count; ++i) found |= protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

static int Close(Display* display, Window window) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!TakesDeleteWindow(display, window, deleteWindow)) {
        fprintf(stderr, "vm-window-manager: window 0x%lx does not ask for WM_DELETE_WINDOW\n", window);
        return 1;
    }
    XEvent message;
    memset(&message, 0, sizeof message);
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = protocols;
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)deleteWindow;
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    return 0;
}

static void SetHidden(Display* display, Window window, int hidden) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    if (!hidden) {
        XDeleteProperty(display, window, state);
        return;
    }
    const Atom hiddenState = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, (const unsigned char*)&hiddenState, 1);
}

int main(int argc, char** argv) {
    const char* usage = "usage: vm-window-manager close|minimize|restore WINDOW_ID\n";
    if (argc != 3) {
        fputs(usage, stderr);
        return 2;
    }
    char* end = NULL;
    const unsigned long id = strtoul(argv[2], &end, 0);
    if (end == argv[2] || *end != '\0' || id == 0) {
        fprintf(stderr, "vm-window-manager: '%s' is not a window id\n", argv[2]);
        return 2;
    }
    const char* what = argv[1];
    if (strcmp(what, "close") != 0 && strcmp(what, "minimize") != 0 && strcmp(what, "restore") != 0) {
        fputs(usage, stderr);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fputs("vm-window-manager: cannot open the display\n", stderr);
        return 2;
    }
    const Window window = (Window)id;
    int status = 0;
    if (strcmp(what, "close") == 0)
        status = Close(display, window);
    else
        SetHidden(display, window, strcmp(what, "minimize") == 0);
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
