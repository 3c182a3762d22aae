# The sample card's music, from the masters that art/ makes.
set(masters ${KORVEL_IMAGE}/Masters)
set(music ${KORVEL_CARD}/Music)
set(tracks)

# sample_track(FILE MASTER [COVER name CODEC mjpeg|png] [TAGS key=value...] [OPTIONS ffmpeg-option...])
function(sample_track file master)
    cmake_parse_arguments(arg "" "COVER;CODEC" "TAGS;OPTIONS" ${ARGN})
    set(options -i ${masters}/${master}.wav)
    if(arg_COVER)
        list(APPEND options -i ${masters}/${arg_COVER}.bmp -map 0 -map 1 -c:v ${arg_CODEC} -q:v 3 -id3v2_version 3)
    endif()
    foreach(tag IN LISTS arg_TAGS)
        list(APPEND options -metadata ${tag})
    endforeach()
    add_custom_command(OUTPUT ${music}/${file}
        COMMAND ${FFMPEG} -nostdin -v error -y ${options} ${arg_OPTIONS} ${music}/${file}
        DEPENDS ${KORVEL_ART_STAMP}
        COMMENT "Encoding ${file}"
        VERBATIM)
    set(tracks ${tracks} ${music}/${file} PARENT_SCOPE)
endfunction()

set(nightDrivers "artist=The Night Drivers" "album=After Dark" "genre=Ambient")
set(riverTrio "artist=Trio Říčka" "album=Low Water" "genre=Folk")
sample_track("Blue Hour.mp3" blue-hour COVER night CODEC mjpeg TAGS "title=Blue Hour" ${nightDrivers})
sample_track("Coast Road.mp3" coast-road COVER night CODEC mjpeg TAGS "title=Coast Road" ${nightDrivers})
sample_track("Evening Ferry.mp3" ferry COVER water CODEC png TAGS "title=Evening Ferry" ${riverTrio})
sample_track("Pisen o rece.mp3" river COVER water CODEC png TAGS "title=Píseň o řece" ${riverTrio})
sample_track("First Snow.mp3" snow COVER winter CODEC mjpeg
             TAGS "title=첫눈 (First Snow)" "artist=달빛 정원" "album=Winter Garden" "genre=Pop")
sample_track("Over the Bridge.wma" bridge)
sample_track("Lullaby.wav" lullaby OPTIONS -ar 22050 -ac 1)

file(CONFIGURE OUTPUT "${music}/Road Trip.wpl" NEWLINE_STYLE CRLF CONTENT [[
<?wpl version="1.0"?>
<smil>
    <head>
        <title>Road Trip</title>
    </head>
    <body>
        <seq>
            <media src="Coast Road.mp3"/>
            <media src="Over the Bridge.wma"/>
            <media src="Evening Ferry.mp3"/>
            <media src="Blue Hour.mp3"/>
        </seq>
    </body>
</smil>
]])

add_custom_target(sample_music DEPENDS ${tracks})
add_dependencies(sample_music art)
add_dependencies(device sample_music)
