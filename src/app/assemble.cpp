/*
 * Registers the platform's services, then text entry, text metrics, imaging and PDF writing, then
 * the engine's systems. The scenes are added and the first one requested last, so that what they
 * look up is already provided.
 */
#include "app/assemble.h"

#include "engine/scene/engine.h"
#include "engine/services/text_entry.h"
#include "engine/systems.h"
#include "platform/graphics/imaging.h"
#include "platform/graphics/text_metrics.h"
#include "platform/services/pdf_file_writer.h"
#include "scenes/catalogue.h"

namespace app {

void assemble(engine::Engine& engine, const platform::Options& options, std::uint64_t randomSeed) {
    platform::provideServices(engine, options);
    engine.services.provide<engine::TextEntry>();
    engine.services.provide<engine::TextMetrics, platform::QtTextMetrics>();
    engine.services.provide<engine::Imaging, platform::QtImaging>(platform::packagedDataFolder());
    engine.services.provide<engine::PdfWriter, platform::PdfFileWriter>();
    engine::provideSystems(engine, randomSeed);

    scenes::addAll(engine.scenes);
    engine.scenes.load(scenes::firstScene);
}

} // namespace app
