#pragma once

#include <list>
#include <map>

namespace platform {

/// Keeps what was used last, up to a total cost.
template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget_(budget) {}

    /// The value for the key, from `make()` if it is not there. The reference is good until the next call.
    template <class Make>
    Value& get(const Key& key, Make make, std::size_t cost = 1) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->value;
        }
        entries_.push_front({key, make(), cost});
        index_.emplace(key, entries_.begin());
        for (spent_ += cost; spent_ > budget_ && entries_.size() > 1; entries_.pop_back()) {
            spent_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
        return entries_.front().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    std::size_t budget_, spent_ = 0;
    std::list<Entry> entries_; ///< The most recent first.
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

} // namespace platform
