# Warnings are errors in our own code. Third-party headers come in as
# SYSTEM includes (imported targets), so they do not trip these.
function(plorix_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-qual -Wformat=2 -Wimplicit-fallthrough -Werror)
endfunction()
