#pragma once

#include "engine/services/settings.h"

#include <string>
#include <type_traits>

namespace games {

inline constexpr int noRank = -1;

/// A top list in the stored settings: each rank, from 1, under a prefix followed by its number.
/// `Score` is int or float. A rank that was never stored counts as 0.
template <class Score>
struct Ranking {
    enum class Ties { GoAbove, GoBelow };

    std::string scorePrefix;
    std::string namePrefix; ///< Empty for a list without names.
    int ranks = 0;
    Ties ties = Ties::GoAbove;

    Score scoreAt(int rank, Score absent = 0) const {
        if constexpr (std::is_same_v<Score, int>)
            return engine::settings().getInt(key(scorePrefix, rank), absent);
        else
            return engine::settings().getFloat(key(scorePrefix, rank), absent);
    }

    std::string nameAt(int rank, std::string absent = {}) const {
        return engine::settings().getText(key(namePrefix, rank), std::move(absent));
    }

    /// Where a result belongs, or `noRank`.
    int rankOf(Score result) const {
        for (int rank = 1; rank <= ranks; ++rank)
            if (ties == Ties::GoAbove ? result >= scoreAt(rank) : result > scoreAt(rank))
                return rank;
        return noRank;
    }

    /// Moves the entries from that rank on down, losing the last, puts the result there, and saves.
    void push(int rank, const std::string& name, Score result) const {
        for (int lower = ranks; lower > rank; --lower)
            store(lower, nameAt(lower - 1), scoreAt(lower - 1));
        store(rank, name, result);
        engine::settings().save();
    }

    void store(int rank, const std::string& name, Score score) const {
        if constexpr (std::is_same_v<Score, int>)
            engine::settings().setInt(key(scorePrefix, rank), score);
        else
            engine::settings().setFloat(key(scorePrefix, rank), score);
        if (!namePrefix.empty())
            engine::settings().setText(key(namePrefix, rank), name);
    }

private:
    static std::string key(const std::string& prefix, int rank) { return prefix + std::to_string(rank); }
};

} // namespace games
