// SPDX-License-Identifier: GPL-3.0-or-later
// close_window WINDOW-ID: asks an X11 window to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message), so that the program behind it ends the way it would for a user.
// xdotool's windowclose destroys the window instead, which a program need not survive.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_window WINDOW-ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "close_window: cannot open the display\n");
    return 1;
  }
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, message.xclient.window, False, NoEventMask, &message);
  XCloseDisplay(display);  // flushes the message
  return sent != 0 ? 0 : 1;
}
