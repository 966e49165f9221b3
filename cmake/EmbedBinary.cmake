# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -DHEADER=<include> -P EmbedBinary.cmake
#
# Writes a C++ source whose function FUNCTION returns the bytes of INPUT as a
# std::span over a constant array; HEADER declares the function.
foreach(required INPUT OUTPUT FUNCTION HEADER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "EmbedBinary.cmake needs -D${required}=...")
  endif()
endforeach()

file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
# Sixteen bytes to a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
if(byte_count EQUAL 0)
  set(bytes "0") # an array may not be empty; the span below still has size 0
endif()

get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUTPUT}.tmp
"// Generated from ${input_name} by EmbedBinary.cmake; do not edit.
#include \"${HEADER}\"

namespace {
alignas(4) constexpr std::uint8_t kBytes[] = {
    ${bytes}
};
} // namespace

std::span<const std::uint8_t> ${FUNCTION}()
{
    return {kBytes, ${byte_count}};
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
