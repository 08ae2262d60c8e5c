# SPDX-License-Identifier: GPL-3.0-or-later
# The layers the build enforces. Every library is included by its folder's name
# ("queens/QueensSearch.h"), but the repository root is on no include path: each library exports
# a folder of its own in the build tree that holds links to its public headers only, so including
# a header of a library that is not linked, or one that a library keeps to itself, fails to
# compile.
#
#   acht_add_layer(<name> SOURCES <file>... [HEADERS <header>...] [INTERNAL_HEADERS <header>...])
#
# makes the static library <name> from the sources. HEADERS are what its users may include;
# INTERNAL_HEADERS only the library itself may include, and the tests that check its parts link
# <name>_internals, which adds them to <name>'s own.
# A header may be given by its absolute path, as a generated one is. What the library uses it
# links itself with target_link_libraries: PUBLIC what its public headers include, PRIVATE the rest.
function(acht_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS;INTERNAL_HEADERS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "acht_add_layer(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(source IN LISTS arg_SOURCES)
        if(source MATCHES "\\.h$")
            message(FATAL_ERROR "acht_add_layer(${name}): ${source} among the SOURCES; list it under "
                                "HEADERS (its users may include it) or INTERNAL_HEADERS")
        endif()
    endforeach()
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    # Made anew at every configuration, so that a header dropped from a list is gone from it too.
    file(REMOVE_RECURSE ${root})
    _acht_link_headers(${root}/public/${name} ${arg_HEADERS})
    if(arg_INTERNAL_HEADERS)
        _acht_link_headers(${root}/internal/${name} ${arg_INTERNAL_HEADERS})
    endif()

    add_library(${name} STATIC ${arg_SOURCES} ${arg_HEADERS} ${arg_INTERNAL_HEADERS})
    target_include_directories(${name} PUBLIC ${root}/public)
    if(arg_INTERNAL_HEADERS)
        target_include_directories(${name} PRIVATE ${root}/internal)
        add_library(${name}_internals INTERFACE)
        target_include_directories(${name}_internals INTERFACE ${root}/internal)
        target_link_libraries(${name}_internals INTERFACE ${name})
    endif()
endfunction()

# Links in <folder> to the headers, by their file names. Where the file system has no symbolic
# links the header is copied, and the project is configured anew when the header changes.
function(_acht_link_headers folder)
    file(MAKE_DIRECTORY ${folder})
    foreach(header IN LISTS ARGN)
        get_filename_component(source ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_filename_component(file_name ${header} NAME)
        if(EXISTS ${folder}/${file_name})
            message(FATAL_ERROR "acht_add_layer: two headers named ${file_name} in ${folder}")
        endif()
        file(CREATE_LINK ${source} ${folder}/${file_name} SYMBOLIC COPY_ON_ERROR)
        if(NOT IS_SYMLINK ${folder}/${file_name})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        endif()
    endforeach()
endfunction()
