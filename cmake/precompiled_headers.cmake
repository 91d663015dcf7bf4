# Most of a source file's compile time here is parsing the same standard headers again; a target
# that calls this parses them once. Builds with CMAKE_DISABLE_PRECOMPILE_HEADERS (./run check)
# prove that every file still includes what it uses.
function(vudazo_precompile_standard_headers target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cstdint> <filesystem> <functional> <map>
                            <memory> <optional> <span> <stdexcept> <string> <string_view> <vector>)
endfunction()
