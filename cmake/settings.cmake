# What differs from one build of the app to another. An empty link hides the button that would open it.
set(VIMO_EDITION "PRO" CACHE STRING "The edition to build: PRO, HOME or KIDS")
set_property(CACHE VIMO_EDITION PROPERTY STRINGS PRO HOME KIDS)
set(VIMO_DEVELOPER_USERNAME "VOVAD" CACHE STRING "The local user who sees the developer's tools")
set(VIMO_CLOUD_URL "" CACHE STRING "The server that keeps the accounts; without one, each device keeps its own")
set(VIMO_STORE_LINK_PRO "" CACHE STRING "Store page of the Pro edition")
set(VIMO_STORE_LINK_HOME "" CACHE STRING "Store page of the Home edition")
set(VIMO_STORE_LINK_KIDS "" CACHE STRING "Store page of the Kids edition")
set(VIMO_STORE_LINK_CONSOLE "" CACHE STRING "Store page on the console tablet")

if(NOT VIMO_EDITION MATCHES "^(PRO|HOME|KIDS)$")
  message(FATAL_ERROR "VIMO_EDITION must be PRO, HOME or KIDS, not '${VIMO_EDITION}'")
endif()
configure_file(src/core/build_settings.h.in generated/core/build_settings.h @ONLY)
