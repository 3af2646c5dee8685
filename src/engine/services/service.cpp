/*
 * Keeps an owning list in the order of providing and a table of plain pointers by interface index,
 * which must change together.
 */
#include "engine/services/service.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

Service& Services::install(std::size_t index, std::unique_ptr<Service> service) {
    byInterface_.resize(std::max(byInterface_.size(), index + 1));
    const auto earlier = std::ranges::find(ordered_, byInterface_[index], &std::unique_ptr<Service>::get);
    byInterface_[index] = service.get();
    // A replacement takes over the earlier service's slot, and so its turn in the hooks.
    if (earlier == ordered_.end())
        ordered_.push_back(std::move(service));
    else
        *earlier = std::move(service);
    return *byInterface_[index];
}

void Services::clear() {
    while (!ordered_.empty()) {
        const auto last = std::move(ordered_.back());
        ordered_.pop_back();
        // `last` is still alive here, so its interface already finds null when its destructor
        // runs.
        std::ranges::replace(byInterface_, last.get(), nullptr);
    }
}

void throwMissingService(const std::type_info& interface) {
    throw std::logic_error(std::string("no service provides ") + interface.name());
}

} // namespace engine
