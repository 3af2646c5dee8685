#pragma once

namespace engine {

/// Ends the app after this frame; the destruction steps run and the settings are saved.
void quit();

} // namespace engine
