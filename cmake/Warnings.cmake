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
# Warnings are errors in all of our code (engine, game, apps, tests, benchmarks, fuzz targets):
# every target gets these flags through the engine or directly. Off for a compiler newer than
# the project's, whose new warnings should not stop a player's build.
option(DERRAPE_WERROR "Treat compiler warnings as errors" ON)
if(DERRAPE_WERROR)
  target_compile_options(derrape_flags INTERFACE -Werror)
endif()
