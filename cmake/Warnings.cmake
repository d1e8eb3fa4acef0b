# Project-wide compile flags: warnings on, identical floating point on every build.
add_library(derrape_flags INTERFACE)
target_compile_options(derrape_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -ffp-contract=off)
if(DERRAPE_SANITIZE)
  target_compile_options(derrape_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(derrape_flags INTERFACE -fsanitize=address,undefined)
endif()
