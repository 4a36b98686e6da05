# The layers of src/ as build targets. Each folder is one static library that
# sees its own headers and those of the layers it stands on, nothing else: an
# include from a higher layer is "No such file or directory". Game layers
# also cannot include the engine's libraries (SDL, GL, Bullet, SQLite, ImGui,
# stb): they do not get those include paths, and the headers still reachable
# through the system include directory are shadowed by stand-ins that stop
# the compile with the reason.
#
#   splashrun_layer(platform)                       the engine layer
#   splashrun_game_layer(economy DEPENDS core)      a game folder
#
# Libraries are linked whole: components register themselves from static
# initialisers that nothing else refers to.

set(SPLASHRUN_WARNINGS -Wall -Wextra -Wno-unused-parameter -Werror)
set(SPLASHRUN_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(SPLASHRUN_ENGINE_HEADER_STAND_INS ${CMAKE_BINARY_DIR}/engine-header-stand-ins)

# Folders of the system include directory that hold engine library headers,
# and those of them that the libraries' own include paths point into.
set(SPLASHRUN_ENGINE_HEADER_DIRS SDL2 bullet imgui stb epoxy GL GLES GLES2 GLES3 EGL KHR)
set(SPLASHRUN_ENGINE_INCLUDE_ROOTS SDL2 bullet imgui stb)
set(SPLASHRUN_ENGINE_HEADER_FILES sqlite3.h sqlite3ext.h)

function(splashrun_write_stand_in relative)
    set(path ${SPLASHRUN_ENGINE_HEADER_STAND_INS}/${relative})
    if(NOT EXISTS ${path})
        file(WRITE ${path} "#error \"game code does not include <${relative}>: SDL, GL, Bullet, SQLite, ImGui and stb are reached through src/platform; add the engine feature there\"\n")
    endif()
endfunction()

function(splashrun_make_engine_header_stand_ins)
    foreach(system_dir ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        foreach(dir ${SPLASHRUN_ENGINE_HEADER_DIRS})
            if(NOT IS_DIRECTORY ${system_dir}/${dir})
                continue()
            endif()
            file(GLOB_RECURSE headers RELATIVE ${system_dir}/${dir} ${system_dir}/${dir}/*)
            foreach(header ${headers})
                splashrun_write_stand_in(${dir}/${header})
                if(dir IN_LIST SPLASHRUN_ENGINE_INCLUDE_ROOTS)
                    splashrun_write_stand_in(${header})
                endif()
            endforeach()
        endforeach()
        foreach(header ${SPLASHRUN_ENGINE_HEADER_FILES})
            if(EXISTS ${system_dir}/${header})
                splashrun_write_stand_in(${header})
            endif()
        endforeach()
    endforeach()
endfunction()
splashrun_make_engine_header_stand_ins()

function(splashrun_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "DEPENDS")
    set(target splashrun_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    # The layer's include root holds only the layer's own folder.
    set(root ${SPLASHRUN_LAYER_ROOTS}/${name})
    if(NOT EXISTS ${root}/${name})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
    target_compile_options(${target} PRIVATE ${SPLASHRUN_WARNINGS})
    foreach(dependency ${LAYER_DEPENDS})
        target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,splashrun_${dependency}>")
    endforeach()
endfunction()

function(splashrun_game_layer name)
    splashrun_layer(${ARGV})
    target_include_directories(splashrun_${name} PRIVATE ${SPLASHRUN_ENGINE_HEADER_STAND_INS})
    set_property(GLOBAL APPEND PROPERTY SPLASHRUN_GAME_LAYERS splashrun_${name})
endfunction()
