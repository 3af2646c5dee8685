#pragma once

#include "ballmaze/model/db_struct.h"
#include "ballmaze/model/record_json.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Marblo {

/// An entry of a `DBTable`; new entries are dirty until written.
template <class T>
struct DBObj {
    bool isDirty = true;
    T data{};
};

/// A keyed table of the game's database. Changes from outside would arrive in `newData` and `deletedEntries` and be
/// applied together; no database is attached, so nothing fills them but the program itself.
template <class T>
class DBTable {
public:
    static constexpr const char* kUnnamed = "<<UNNAMED TABLE>>";

    std::string tableName = kUnnamed;
    std::map<std::string, DBObj<T>> data;
    std::map<std::string, T> newData;        ///< Entries waiting to be applied.
    std::vector<std::string> deletedEntries; ///< Keys waiting to be removed.
    bool areChangesPending = false;
    std::mutex clearMutexLock;
    std::mutex applyChangeLock;
    AppHandle app;

    DBTable() = default;
    DBTable(std::string name, AppHandle appHandle) : tableName(std::move(name)), app(std::move(appHandle)) {}

    /// A new dirty entry; throws `std::invalid_argument` when the key is taken.
    void Add(const std::string& key, const T& value) { Set(key, DBObj<T>{true, value}); }
    /// The entry for the key, or null.
    DBObj<T>* Get(const std::string& key) {
        const auto found = data.find(key);
        return found == data.end() ? nullptr : &found->second;
    }
    /// Adds the entry; throws `std::invalid_argument` when the key is taken.
    void Set(const std::string& key, DBObj<T> entry) {
        if (!data.try_emplace(key, std::move(entry)).second)
            throw std::invalid_argument("The table " + tableName + " holds the key " + key + " already");
    }

    /// Reads an entry's value from its JSON form; throws an error that names the table and the field.
    T GetFromJson(const std::string& json) const { return RecordJson<T>::read(json, tableName); }

    /// Removes the keys waiting for removal, then adds or overwrites the waiting entries. The waiting lists stay.
    void ApplyRemoteChanges() {
        const std::lock_guard lock(applyChangeLock);
        if (!areChangesPending)
            return;
        for (const std::string& key : deletedEntries)
            data.erase(key);
        for (const auto& [key, value] : newData)
            data[key].data = value;
        areChangesPending = false;
    }
    void DiscardRemoteChanges() { areChangesPending = false; }
    std::string GetUniqueKey() const { return {}; }
    /// Would empty the table in the database; the table here is left as it is.
    void Clear() { const std::lock_guard lock(clearMutexLock); }
    /// Would write the dirty entries; nothing leaves the program.
    void PushData() { const std::lock_guard lock(applyChangeLock); }
    void addListeners() {}
    void removeListeners() {}
};

} // namespace Marblo
