#pragma once

#include <memory>
#include <string>

namespace Marblo {

/// A cloud application handle; the game is never given one, so records carry none.
using AppHandle = std::shared_ptr<void>;

/// One record of the game's database, kept under a path such as "DB_Users/" + a user id.
///
/// No database is attached: nothing reads a record from anywhere and `PushData` sends nothing, so a record holds
/// only what the program put into it.
template <class T>
class DBStruct {
public:
    static constexpr const char* kUnnamed = "<<UNNAMED STRUCT>>";

    std::string dbPathName = kUnnamed;
    bool areChangesPending = false;
    T data{};    ///< The record as it stands.
    T newData{}; ///< A record waiting to replace it.
    AppHandle app;

    DBStruct() = default;
    DBStruct(std::string path, AppHandle appHandle) : dbPathName(std::move(path)), app(std::move(appHandle)) {}

    /// Takes the value as both the record and its replacement, drops what was pending, and pushes it.
    void Initialize(const T& value) {
        data = value;
        newData = value;
        areChangesPending = false;
        PushData();
    }
    /// Would write the record; nothing leaves the program.
    void PushData() {}
    void ApplyRemoteChanges() {
        if (!areChangesPending)
            return;
        data = newData;
        areChangesPending = false;
    }
    void DiscardRemoteChanges() { areChangesPending = false; }
    /// A fresh key for a new record; without a database there is none, and the text is empty.
    std::string GetUniqueKey() const { return {}; }
    void addListeners() {}
    void removeListeners() {}
};

} // namespace Marblo
