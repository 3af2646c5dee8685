#pragma once

#include "ballmaze/model/record_json.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "engine/services/time.h"

#include <optional>
#include <string>

namespace Marblo {

namespace States {
/// Shows "Loading" while it waits for the record under a path, and hands what came to the state below.
///
/// No database is attached, so no load completes: every wait ends by its time-out, unsuccessful and empty.
template <class T>
class WaitingForDBLoad : public BaseState {
public:
    static constexpr double TimeoutSeconds = 10.0; ///< Real seconds; the time scale, 0 in menus, does not slow it.
    static constexpr const char* kLoadingText = "Loading";
    static constexpr int kMaxDots = 3;

    /// What the state below receives.
    struct Results {
        std::string path;
        std::optional<T> results; ///< Empty when nothing came, or the record does not exist.
        bool wasSuccessful = false;
    };

    std::optional<T> result;
    std::string path;
    bool isComplete = false;
    bool wasSuccessful = false;
    engine::Handle<SingleLabelGUI> menuComponent;
    double timeoutTime = 0; ///< Real time since start-up.

    explicit WaitingForDBLoad(std::string recordPath) : path(std::move(recordPath)) {}

    void Initialize() override {
        menuComponent = SpawnUI<SingleLabelGUI>(StringConstants::SingleLabelMenu);
        timeoutTime = engine::time().realNow() + TimeoutSeconds;
        showLoading();
    }

    void Update() override {
        if (isComplete || engine::time().realNow() > timeoutTime) {
            manager->PopState();
            return;
        }
        showLoading();
    }

    /// Reads a record from its JSON form; throws an error that names the path and the field.
    virtual std::optional<T> ParseResult(const std::string& json) { return RecordJson<T>::read(json, path); }

    ExitResult Cleanup() override {
        DestroyUI();
        return StateExitValue{typeid(*this), Results{path, result, wasSuccessful}};
    }

private:
    void showLoading() {
        if (menuComponent)
            menuComponent->LabelText->text = kLoadingText + StringHelper::CycleDots(kMaxDots);
    }
};

/// Waits for a record that is one text.
class WaitingForDBString : public WaitingForDBLoad<std::string> {
public:
    using WaitingForDBLoad::WaitingForDBLoad;

    /// The text between the quotes of a JSON string, taken as it stands; too short to hold any gives nothing.
    std::optional<std::string> ParseResult(const std::string& json) override {
        constexpr std::size_t quotes = 2;
        if (json.size() <= quotes)
            return std::nullopt;
        return json.substr(1, json.size() - quotes);
    }
};
} // namespace States
using States::WaitingForDBLoad;
using States::WaitingForDBString;

} // namespace Marblo
