# How every target of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# For size: the applet's code waits on the user and on Windows, not on the processor, and the less of it there
# is, the sooner it is loaded.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_MODULE_LINKER_FLAGS_RELEASE "-s")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_link_options(-static)
if(TVQOR_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
endif()

# The sources are UTF-8; the applet's texts are Windows-1252.
set(tvqor_cxx_options
    -fexec-charset=CP1252 -Wall -Wextra -Wshadow -Wconversion -Wno-missing-field-initializers -Werror)
# The optimiser of GCC 12 sees overruns in plain std::string assignments that are not there (bug 105329).
list(APPEND tvqor_cxx_options -Wno-restrict -Wno-stringop-overflow)

# What nearly every source includes, compiled once for each optimisation.
set(tvqor_precompiled_headers
    <algorithm> <array> <functional> <map> <memory> <optional> <span> <string> <vector>
    "${PROJECT_SOURCE_DIR}/src/framework/Win32.h")

add_library(tvqor_options INTERFACE)
target_compile_options(tvqor_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${tvqor_cxx_options}>")
target_compile_definitions(tvqor_options INTERFACE NOMINMAX _WIN32_WINNT=0x0601)
target_include_directories(tvqor_options INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
target_link_libraries(tvqor_options INTERFACE comctl32 crypt32 msvfw32 shlwapi version)

# tvqor_library(<name> <folder> [<library>...]): a static library of every source below the folder.
function(tvqor_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN} tvqor_options)
endfunction()

# tvqor_resources(<target> <script>): adds a resource script. windres reports no dependencies, so the
# script is compiled anew whenever anything in its folder changes.
function(tvqor_resources target script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${folder}/*")
    target_sources(${target} PRIVATE "${script}")
    set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()

# tvqor_module(<name> <file name> <source>...): one of the DLLs that ship, signed.
function(tvqor_module name file_name)
    add_library(${name} MODULE ${ARGN})
    # Sections that begin on a page of the file are mapped straight from it; Wine copies any others into
    # memory at every load.
    target_link_options(${name} PRIVATE -Wl,--file-alignment,4096)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME "${file_name}")
    tvqor_sign(${name} "${tvqor_key}" "${tvqor_certificate}")
    install(FILES "$<TARGET_FILE:${name}>" DESTINATION .)
endfunction()
