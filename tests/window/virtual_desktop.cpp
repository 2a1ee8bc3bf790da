#include "virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sstream>
#include <stdexcept>

namespace tests {
namespace {

// What the game and its boxes may show. Any other colour reads as magenta, which neither uses.
Colour colour_of(unsigned long rgb) {
  switch (rgb & 0xFFFFFFU) {
    case 0x000000:
      return Colour::black;
    case 0x00AA00:
      return Colour::green;
    case 0xAA0000:
      return Colour::red;
    case 0xAAAAAA:
      return Colour::light_grey;
    case 0xFFFFFF:
      return Colour::white;
    default:
      return Colour::magenta;
  }
}

// Xvfb picks a free display, and prints its number on a line of its own once it is ready.
std::string wait_for_display(const std::filesystem::path& log) {
  std::string number;
  const bool ready = eventually([&] {
    std::istringstream lines(contents_of(log));
    while (std::getline(lines, number) && !lines.eof()) {
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
        return true;
      }
    }
    return false;
  });
  if (!ready) {
    throw std::runtime_error("Xvfb did not start: " + contents_of(log));
  }
  return ":" + number;
}

}  // namespace

class VirtualDesktop::Connection {
 public:
  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (display == nullptr) {
      throw std::runtime_error("cannot open display " + name);
    }
    // A window may vanish between two requests; the request's own result tells.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Connection() { XCloseDisplay(display); }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Window root() const { return XDefaultRootWindow(display); }

  Window focused() const {
    Window window = None;
    int revert_to = 0;
    XGetInputFocus(display, &window, &revert_to);
    return window;
  }

  std::optional<Rectangle> area_of(Window window) const {
    XWindowAttributes size;
    Pixel corner;
    Window child = None;
    if (XGetWindowAttributes(display, window, &size) == 0 ||
        XTranslateCoordinates(display, window, root(), 0, 0, &corner.x, &corner.y, &child) == 0) {
      return std::nullopt;
    }
    return Rectangle{corner.x, corner.y, corner.x + size.width - 1, corner.y + size.height - 1};
  }

  // Read from the screen, as the player sees it.
  Picture picture_of(Window window) const {
    const Rectangle area = area_of(window).value_or(Rectangle{-1, -1, -1, -1});
    const int width = area.right - area.left + 1;
    const int height = area.bottom - area.top + 1;
    XImage* image = XGetImage(display, root(), area.left, area.top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
      return Picture(0, 0);
    }
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        picture.fill({x, y, x, y}, colour_of(XGetPixel(image, x, y)));
      }
    }
    XDestroyImage(image);
    return picture;
  }

  // SDL takes a press that follows the same key's release at once for X's own repeat; hence the
  // gap.
  KeyCode push_key(const std::string& name) const {
    constexpr unsigned long gap_ms = 5;
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
    EXPECT_NE(key, 0) << "no key is named " << name;
    XTestFakeKeyEvent(display, key, True, gap_ms);
    return key;
  }

  void tell_window_manager(const char* message, Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    XSendEvent(display, root(), False, SubstructureRedirectMask, &event);
    XSync(display, False);
  }

  // The window manager is at work once it answers a question about a window.
  bool wait_for_window_manager() const {
    const Window probe = XCreateSimpleWindow(display, root(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    return eventually([&] {
      tell_window_manager("_NET_REQUEST_FRAME_EXTENTS", probe);
      return XPending(display) > 0;
    });
  }

  Display* const display;
};

// Without GLX, sdl12-compat draws in software and loads no graphics driver.
VirtualDesktop::VirtualDesktop(const std::filesystem::path& folder)
    : server_({{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-wr", "-noreset",
                "-nolisten", "tcp", "-extension", "GLX"},
               {},
               folder / "server.log"}),
      display_name_(wait_for_display(folder / "server.log")),
      x_(std::make_unique<Connection>(display_name_)),
      window_manager_({{"openbox"},
                       {"DISPLAY=" + display_name_, "HOME=" + folder.string()},
                       folder / "manager.log"}) {
  if (!x_->wait_for_window_manager()) {
    throw std::runtime_error("openbox did not start: " + contents_of(folder / "manager.log"));
  }
}

VirtualDesktop::~VirtualDesktop() = default;

// All events go to the server at once, so a busy machine cannot hold a key until it repeats.
void VirtualDesktop::type(const std::string& presses) {
  std::istringstream words(presses);
  for (std::string press; words >> press;) {
    std::vector<KeyCode> keys;
    std::istringstream names(press);
    for (std::string name; std::getline(names, name, '+');) {
      keys.push_back(x_->push_key(name));
    }
    for (; !keys.empty(); keys.pop_back()) {
      XTestFakeKeyEvent(x_->display, keys.back(), False, 0);
    }
  }
  XSync(x_->display, False);
}

void VirtualDesktop::hold(const std::string& key) {
  x_->push_key(key);
  XSync(x_->display, False);
}

void VirtualDesktop::click(Pixel in_window) {
  const Rectangle area = x_->area_of(x_->focused()).value();
  XTestFakeMotionEvent(x_->display, 0, area.left + in_window.x, area.top + in_window.y, 0);
  XTestFakeButtonEvent(x_->display, Button1, True, 20);
  XTestFakeButtonEvent(x_->display, Button1, False, 20);
  XSync(x_->display, False);
}

void VirtualDesktop::close_window() { x_->tell_window_manager("_NET_CLOSE_WINDOW", x_->focused()); }

std::string VirtualDesktop::caption() {
  XTextProperty name{};
  if (XGetWMName(x_->display, x_->focused(), &name) == 0) {
    return "";
  }
  std::string text(name.value, name.value + name.nitems);
  XFree(name.value);
  return text;
}

Picture VirtualDesktop::window() { return x_->picture_of(x_->focused()); }

Picture VirtualDesktop::screen() { return x_->picture_of(x_->root()); }

}  // namespace tests
