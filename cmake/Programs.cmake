# The build assembles the device's image in place: programs are linked straight into it.
set(KORVEL_IMAGE ${PROJECT_BINARY_DIR}/image)
set(KORVEL_SYSTEM ${KORVEL_IMAGE}/ResidentFlash/System)
set(KORVEL_CARD ${KORVEL_IMAGE}/Card)
set(KORVEL_PICTURES ${PROJECT_BINARY_DIR}/art/built-in)
set(KORVEL_ART_STAMP ${PROJECT_BINARY_DIR}/art/drawn.stamp)

# Every folder is a target, and its sources are the ones that lie in it.
function(korvel_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Writes the assembler source of a program's resources, in the form that platform/Resources.h describes.
function(korvel_resources file program bitmaps)
    string(REPLACE "." ", " version ${PROJECT_VERSION})
    set(text ".section .note.GNU-stack, \"\", %progbits\n.section korvel_resources, \"a\"\n")
    string(APPEND text ".long 16, 1, 8\n.short ${version}\n")
    foreach(id IN LISTS bitmaps)
        string(APPEND text ".long 2, ${id}, 2f - 1f\n1: .incbin \"${KORVEL_PICTURES}/${program}/${id}.bmp\"\n2:\n")
    endforeach()
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
    if(bitmaps)
        set_source_files_properties(${file} PROPERTIES OBJECT_DEPENDS ${KORVEL_ART_STAMP})
    endif()
endfunction()

# korvel_program(NAME [FOLDER dir] [INTO image-dir] [BITMAPS id...] [LINK library...])
#
# Builds NAME.exe from the sources in FOLDER (default: NAME). All but its Main.cpp also form the library
# NAME_core, which tests, benchmarks and fuzzers link. BITMAPS are the ids of the pictures that art/ draws
# to be built into the program.
function(korvel_program name)
    cmake_parse_arguments(arg "" "FOLDER;INTO" "BITMAPS;LINK" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    if(NOT arg_INTO)
        set(arg_INTO ${KORVEL_SYSTEM})
    endif()

    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}Resources.s)
    korvel_resources(${resources} ${name} "${arg_BITMAPS}")
    add_executable(${name} ${arg_FOLDER}/Main.cpp ${resources})
    set_target_properties(${name} PROPERTIES SUFFIX .exe RUNTIME_OUTPUT_DIRECTORY ${arg_INTO})
    target_link_libraries(${name} PRIVATE platform_entry appkit ${arg_LINK})
    if(arg_BITMAPS)
        add_dependencies(${name} art)
    endif()
    add_dependencies(device ${name})

    korvel_sources(sources ${arg_FOLDER})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_library(${name}_core STATIC ${sources})
        target_link_libraries(${name}_core PUBLIC appkit ${arg_LINK})
        target_link_libraries(${name} PRIVATE ${name}_core)
    endif()
endfunction()
