#pragma once

#include "engine/ui/text.h"
#include "training/session/sounds_library.h"

namespace training {

struct Compliment {
    std::string complimentsTextKey;
    int complimentsAudioNum = 0; ///< In the clip library.
    int complimentsMinBar = 0;   ///< The lowest score that earns it.
};

/// Praises a finished task. Its object has an audio source, and the sliding parts of the panel below it.
class WellDoneManager : public engine::Component {
public:
    std::vector<Compliment> compliments;
    engine::Handle<engine::Text> wellDontText, scoreText;
    engine::Handle<SoundsLibrary> soundsLibrary;
    engine::Signal<float> scored; ///< For whatever else on the panel shows the score.

    /// Slides the panel in for that score, or out.
    void wellDone(bool in, float score = 0);
    /// The last one that the score earns; the first if it earns none.
    const Compliment& complimentFor(float score) const;

private:
    void setCompliment(float score);
};

} // namespace training
