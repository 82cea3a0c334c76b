/*
 * Resolves the data folder, hands its path to the services that take one, and only then opens the
 * window, the input and the device.
 */
#include "platform/desktop/desktop_platform.h"

namespace platform {

DesktopPlatform::DesktopPlatform(const Settings& settings, WindowOptions window)
    : settings_(settings),
      data_(DataFolder::Resolve(settings.dataDir)),
      preferences_(data_.Path()),
      analytics_(data_.Path()),
      attribution_(data_.Path()),
      store_(data_.Path()),
      notifications_(data_.Path()) {
    window.size = settings.windowSize;
    window_ = std::make_unique<DesktopWindow>(window);
    input_ = std::make_unique<DesktopInput>(*window_);
    // The callback asks the window each time it runs, so it follows a resize.
    device_ = std::make_unique<DesktopDevice>(data_.Path(), settings.deviceId, [this] { return window_->PixelSize(); });
}

}  // namespace platform
