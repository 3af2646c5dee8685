#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>

namespace records {

/// Makes a dark screen fit for paper while a picture of it is taken: some objects go out of view, and others turn
/// white, black or grey. Leaving print mode puts everything back as it was.
class GetReadyForPrint : public engine::Component {
public:
    static constexpr float hideDistance = 10000; ///< Along z, well past what any camera sees.
    static constexpr engine::Color gray{0.5f, 0.5f, 0.5f, 1};

    std::vector<engine::Handle<engine::Object>> hideElements;
    std::vector<engine::Handle<engine::Object>> toWhiteImages, toBlackImages;
    /// The dashboard's graph puts its y series last.
    std::vector<engine::Handle<engine::Object>> toGrayImages;

    /// Entering while in print mode, or leaving while out of it, changes nothing, so that the colours and places
    /// from before the first entry are the ones that come back.
    void printMode(bool start);
    /// Leaves print mode again a second later.
    void printModeForSecond();
    bool printing() const { return printing_; }

    /// Sets the colour that print mode changes on that object, and returns the one it had: a line's, a sprite's
    /// tint, a text's, an image's, a graph series' line or the numbers of score bars. An object with none of them keeps
    /// its looks, and white stands for its colour.
    static engine::Color recolour(engine::Object& object, engine::Color color);

private:
    struct Recolouring {
        std::vector<engine::Handle<engine::Object>>* objects;
        engine::Color color;
        std::vector<engine::Color> before;
    };

    void StopPrintMode() { printMode(false); }
    std::array<Recolouring, 3> recolourings();

    bool printing_ = false;
    std::vector<engine::Vec3> hiddenFrom_;
    std::array<std::vector<engine::Color>, 3> remembered_;
};

} // namespace records
