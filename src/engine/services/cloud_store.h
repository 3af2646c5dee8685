#pragma once

#include "engine/services/async_task.h"

#include <chrono>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

using CloudTimestamp = std::chrono::sys_time<std::chrono::milliseconds>;

/// Written in place of a number, it is added to the stored one where that is kept, so that no two writers collide.
/// A field that is missing or holds no number counts as 0.
struct Increment {
    double by = 0;

    bool operator==(const Increment&) const = default;
};

using CloudValue = std::variant<std::monostate, double, std::string, CloudTimestamp, Increment>;
using CloudFields = std::map<std::string, CloudValue>;

struct CloudDocument {
    std::string id; ///< The last segment of its path.
    CloudFields fields;
};

/// Documents at paths that alternate between a collection and a document: "users/<id>/notes/first". A user reaches
/// only "users/<their id>" and what lies below it.
/// Call it from any thread. Requests are carried out in order, each for the user who was signed in when it was made.
class CloudStore {
public:
    enum class Write {
        Set,    ///< Replaces the document, or makes it.
        Merge,  ///< Keeps its other fields, or makes it.
        Update, ///< Keeps its other fields; faults if it does not exist.
    };

    virtual AsyncTask write(const std::string& document, Write how, CloudFields fields) = 0;
    /// Completes with nothing if there is no such document.
    virtual AsyncResult<std::optional<CloudDocument>> read(const std::string& document) = 0;
    /// Every document of a collection, ordered by id.
    virtual AsyncResult<std::vector<CloudDocument>> list(const std::string& collection) = 0;

protected:
    ~CloudStore() = default;
};

} // namespace engine
