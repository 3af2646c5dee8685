#pragma once

#include <cstdint>
#include <list>
#include <map>

namespace platform {

/// Keeps what was used last, up to a total cost. A sweep lets go of what was not used between its start and its end,
/// for example when one screen takes the place of another.
template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget_(budget) {}

    /// The value for the key, from `make()` if it is not there. The reference is good until the next call.
    template <class Make>
    Value& get(const Key& key, Make make, std::size_t cost = 1) {
        ++uses_;
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            found->second->lastUse = uses_;
            return found->second->value;
        }
        entries_.push_front({key, make(), cost, uses_});
        index_.emplace(key, entries_.begin());
        for (spent_ += cost; spent_ > budget_ && entries_.size() > 1; entries_.pop_back()) {
            spent_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
        return entries_.front().value;
    }

    void beginSweep() { sweepStart_ = uses_; }
    /// Drops every value that `get` has not given since `beginSweep`.
    void sweep() {
        for (; !entries_.empty() && entries_.back().lastUse <= sweepStart_; entries_.pop_back()) {
            spent_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
        std::uint64_t lastUse;
    };

    std::size_t budget_, spent_ = 0;
    std::uint64_t uses_ = 0, sweepStart_ = 0; ///< Counted in calls of `get`.
    std::list<Entry> entries_;                ///< The most recent first.
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

} // namespace platform
