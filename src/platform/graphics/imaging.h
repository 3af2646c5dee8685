#pragma once

#include "engine/services/imaging.h"

#include <filesystem>

namespace platform {

/// Needs a display only while it captures, and leaves the window's context as it found it.
class QtImaging : public engine::Imaging {
public:
    explicit QtImaging(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    engine::Bitmap captureScreen(int width) override;
    std::string encodeJpeg(const engine::Bitmap& bitmap, int quality) override;
    engine::Bitmap resize(const engine::Bitmap& bitmap, int width, int height) override;

private:
    std::filesystem::path dataFolder_;
};

} // namespace platform
