#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

/// Something that handles can refer to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Handle;

    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_;
};

[[noreturn]] void throwEmptyHandle();

/// Refers to an object or a component across frames, and reads as empty once that is gone. Using an empty handle
/// throws, which abandons the current step with a logged error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        if (const Tracked* tracked = target) {
            slot_ = tracked->slot_;
            generation_ = Tracked::slots_[slot_].generation;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(Handle<Derived> other)
        : Handle(other.get()) {}

    /// The target or null. Good until the end of the frame.
    T* get() const { return *this ? static_cast<T*>(Tracked::slots_[slot_].target) : nullptr; }

    T& operator*() const {
        if (!*this)
            throwEmptyHandle();
        return *get();
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return generation_ != 0 && Tracked::slots_[slot_].generation == generation_; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
