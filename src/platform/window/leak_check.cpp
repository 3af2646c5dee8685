#include "platform/window/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define VIMO_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIMO_CHECKS_LEAKS 1
#endif
#endif

#ifdef VIMO_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

// NOLINTNEXTLINE(modernize-use-equals-default): it is empty only in a build without the leak check.
EarlyLeakCheck::~EarlyLeakCheck() {
#ifdef VIMO_CHECKS_LEAKS
    __lsan_do_leak_check();
#endif
}

} // namespace platform
