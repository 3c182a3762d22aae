find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(id3tag REQUIRED IMPORTED_TARGET id3tag)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

find_program(FFMPEG ffmpeg REQUIRED)

# Asks fontconfig once, here, so that no program pays for reading its configuration at start.
function(korvel_find_font variable family style)
    execute_process(COMMAND fc-match -f "%{file}" "${family}:style=${style}:fontformat=TrueType"
                    OUTPUT_VARIABLE file COMMAND_ERROR_IS_FATAL ANY)
    if(NOT file MATCHES "${family}")
        message(FATAL_ERROR "The font ${family} is not installed; see packages.txt")
    endif()
    set(${variable} ${file} PARENT_SCOPE)
endfunction()
