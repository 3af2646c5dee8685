#pragma once

#include "engine/base/bitmap.h"
#include "engine/services/service.h"

#include <string>

namespace engine {

/// Pictures of the screen, for reports. Each operation throws when it cannot be done.
class Imaging : public Service {
public:
    /// Draws the scene as it stands, 16:9 and that many pixels wide, whatever the window's size. Needs a display.
    virtual Bitmap captureScreen(int width) = 0;
    /// The bytes of a JPEG file. The quality runs from 0 to 100.
    virtual std::string encodeJpeg(const Bitmap& bitmap, int quality = 90) = 0;
    /// Bilinear.
    virtual Bitmap resize(const Bitmap& bitmap, int width, int height) = 0;
};

inline Imaging& imaging() {
    return service<Imaging>();
}

} // namespace engine
