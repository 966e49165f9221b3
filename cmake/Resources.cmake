# Compiles res/Quelmar.rc into Quelmar.res and embeds it in the static library
# quelmar_resources, which hands it out through QuelmarEmbeddedResources().
#
# The chain, each step re-run when its inputs change:
#   res/art/*.txt --pixmap2res--> Toolbar.bmp, Quelmar.ico, QuelmaDocument.ico
#   Quelmar.rc + headers --clang -E--> Quelmar.rc.i --llvm-rc--> Quelmar.res
#   Quelmar.res --EmbedBinary.cmake--> QuelmarResources.cpp

find_program(QUELMAR_LLVM_RC NAMES llvm-rc llvm-rc-18 llvm-rc-17 llvm-rc-16 llvm-rc-15 llvm-rc-14)
if(NOT QUELMAR_LLVM_RC)
  message(FATAL_ERROR "llvm-rc (LLVM 14 or newer) was not found; it compiles res/Quelmar.rc. "
                      "Install the llvm package or set QUELMAR_LLVM_RC to its path.")
endif()
find_program(QUELMAR_RC_PREPROCESSOR NAMES clang clang-18 clang-17 clang-16 clang-15 clang-14)
if(NOT QUELMAR_RC_PREPROCESSOR)
  message(FATAL_ERROR "clang was not found; it preprocesses res/Quelmar.rc for llvm-rc. "
                      "Install the clang package or set QUELMAR_RC_PREPROCESSOR to its path.")
endif()

# The repository root, also when this file is included from another project.
get_filename_component(QUELMAR_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(QUELMAR_RES_SOURCE_DIR ${QUELMAR_ROOT}/res)
set(QUELMAR_RES_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR})
file(MAKE_DIRECTORY ${QUELMAR_RES_BINARY_DIR})
set(QUELMAR_ART_DIR ${QUELMAR_RES_SOURCE_DIR}/art)
set(QUELMAR_ART_LEGEND ${QUELMAR_ART_DIR}/legend.txt)

# The pixel-map converter runs on the build machine.
add_executable(pixmap2res
  ${QUELMAR_ROOT}/tools/pixmap2res/main.cpp
  ${QUELMAR_ROOT}/tools/pixmap2res/PixelMap.cpp
  ${QUELMAR_ROOT}/tools/pixmap2res/DibWriter.cpp)

# quelmar_pixmap(<bmp|ico> <output file name> <pixel maps...>)
function(quelmar_pixmap kind output)
  set(output_path ${QUELMAR_RES_BINARY_DIR}/${output})
  add_custom_command(
    OUTPUT ${output_path}
    COMMAND pixmap2res ${kind} ${QUELMAR_ART_LEGEND} ${output_path} ${ARGN}
    DEPENDS pixmap2res ${QUELMAR_ART_LEGEND} ${ARGN}
    COMMENT "Drawing ${output} from its pixel maps"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUELMAR_ART_OUTPUTS ${output_path})
endfunction()

# The toolbar's buttons, left to right in file-name order.
file(GLOB QUELMAR_TOOLBAR_MAPS CONFIGURE_DEPENDS ${QUELMAR_ART_DIR}/toolbar/*.txt)
list(SORT QUELMAR_TOOLBAR_MAPS)
quelmar_pixmap(bmp Toolbar.bmp ${QUELMAR_TOOLBAR_MAPS})
quelmar_pixmap(ico Quelmar.ico ${QUELMAR_ART_DIR}/cubes-32.txt ${QUELMAR_ART_DIR}/cubes-16.txt)
quelmar_pixmap(ico QuelmaDocument.ico ${QUELMAR_ART_DIR}/document-32.txt ${QUELMAR_ART_DIR}/document-16.txt)
get_property(QUELMAR_ART_OUTPUTS GLOBAL PROPERTY QUELMAR_ART_OUTPUTS)

set(QUELMAR_RC ${QUELMAR_RES_SOURCE_DIR}/Quelmar.rc)
set(QUELMAR_RC_HEADERS
  ${QUELMAR_RES_SOURCE_DIR}/resource.h
  ${QUELMAR_RES_SOURCE_DIR}/ScriptConstants.h
  ${QUELMAR_ROOT}/include/platform/core/CommandIds.h
  ${QUELMAR_ROOT}/include/platform/core/Styles.h)
set(QUELMAR_RC_PREPROCESSED ${QUELMAR_RES_BINARY_DIR}/Quelmar.rc.i)
set(QUELMAR_RES ${QUELMAR_RES_BINARY_DIR}/Quelmar.res)
set(QUELMAR_RES_CPP ${QUELMAR_RES_BINARY_DIR}/QuelmarResources.cpp)

# -P leaves out line markers, so llvm-rc reads plain resource statements; it
# then finds the drawn images next to the preprocessed script. llvm-rc takes
# both "/" and "-" for its options, so "--" keeps an absolute input path such
# as /check/... from being read as its /C (code page) option.
add_custom_command(
  OUTPUT ${QUELMAR_RES}
  COMMAND ${QUELMAR_RC_PREPROCESSOR} -E -P -xc -DRC_INVOKED
          -I${QUELMAR_ROOT}/include -I${QUELMAR_RES_SOURCE_DIR}
          ${QUELMAR_RC} -o ${QUELMAR_RC_PREPROCESSED}
  COMMAND ${QUELMAR_LLVM_RC} -no-preprocess /I ${QUELMAR_RES_BINARY_DIR}
          /FO ${QUELMAR_RES} -- ${QUELMAR_RC_PREPROCESSED}
  DEPENDS ${QUELMAR_RC} ${QUELMAR_RC_HEADERS} ${QUELMAR_ART_OUTPUTS}
  WORKING_DIRECTORY ${QUELMAR_RES_BINARY_DIR}
  COMMENT "Compiling the resource script Quelmar.rc"
  VERBATIM)

add_custom_command(
  OUTPUT ${QUELMAR_RES_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${QUELMAR_RES} -DOUTPUT=${QUELMAR_RES_CPP}
          -DFUNCTION=QuelmarEmbeddedResources -DHEADER=res/EmbeddedResources.h
          -P ${QUELMAR_ROOT}/cmake/EmbedBinary.cmake
  DEPENDS ${QUELMAR_RES} ${QUELMAR_ROOT}/cmake/EmbedBinary.cmake
  COMMENT "Embedding Quelmar.res"
  VERBATIM)

add_library(quelmar_resources STATIC ${QUELMAR_RES_CPP} ${QUELMAR_RES_SOURCE_DIR}/EmbeddedResources.h)
# Its header is found from the root by the layer's entry point, the tests
# and the tools, which have the root on their include path already; the
# application does not include it.
target_include_directories(quelmar_resources PRIVATE ${QUELMAR_ROOT})
