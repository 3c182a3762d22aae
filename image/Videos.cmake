# The built-in demo and the sample card's video: a drive through the scenery that art/ draws in layers.

# korvel_video(FILE SCENE SECONDS KEYNOTE FRAMING). In twelve seconds every layer is back where it began.
function(korvel_video file scene seconds keynote framing)
    foreach(layer RANGE 3)
        list(APPEND layers -i ${KORVEL_PICTURES}/${scene}/${layer}.bmp)
    endforeach()
    set(still "loop=-1:1,setpts=N/25/TB")
    set(cutOut "format=rgba,colorkey=magenta,format=yuva444p,${still}")
    set(over "overlay=format=yuv444") # with coarser colour, the magenta would bleed into the edges
    # A bell that climbs a scale of five notes in each three seconds.
    set(bell "0.3*exp(-5*mod(t,0.6))*sin(2*PI*${keynote}*pow(2,floor(floor(mod(t,3)/0.6)*2.4)/12)*mod(t,0.6))")

    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME)
    string(JOIN "$<SEMICOLON>" graph
        "[0]format=yuv444p,${still}[sky]" "[1]${cutOut},scroll=h=1/300[far]" "[2]${cutOut},scroll=h=1/60[near]"
        "[3]${cutOut}[car]" "[sky][far]${over}[a]" "[a][near]${over}[b]" "[b][car]${over},${framing}"
        "aevalsrc='${bell}':s=44100")
    add_custom_command(OUTPUT ${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${FFMPEG} -v error -y ${layers} -filter_complex "${graph}" -t ${seconds} -r 25
                -c:v wmv2 -q:v 3 -g 25 -c:a wmav2 -ac 2 -b:a 64k ${file}
        DEPENDS art ${KORVEL_ART_STAMP}
        COMMENT "Filming ${name}"
        VERBATIM)
    add_custom_target(video_${scene} DEPENDS ${file})
    add_dependencies(device video_${scene})
endfunction()

korvel_video(${KORVEL_SYSTEM}/Demo.wmv Night 12 392 null)
korvel_video("${KORVEL_CARD}/Videos/Evening drive.wmv" Sunset 24 330 crop=362:272,scale=320:240,setsar=1)
