# The few kinds of target that the project is made of.

# What every file may use, with the precompiled header that makes it cheap.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(orvale_common OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(orvale_common PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvale_common PUBLIC Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(orvale_common PUBLIC GLM_FORCE_CTOR_INIT)
target_precompile_headers(orvale_common PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# orvale_layer(FOLDER [PUBLIC lib...] [PRIVATE lib...]): the library orvale_FOLDER, of every source but main.cpp.
function(orvale_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(orvale_${folder} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(orvale_${folder} PUBLIC orvale_common ${ARGN})
    target_precompile_headers(orvale_${folder} REUSE_FROM orvale_common)
endfunction()

# orvale_program(NAME SOURCES file... LINK lib...)
function(orvale_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE orvale_common ${arg_LINK})
    if(ORVALE_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/leak_check.cpp)
    endif()
    target_precompile_headers(${name} REUSE_FROM orvale_common)
endfunction()

# orvale_share(NAME FOLDER): shows a source folder as share/orvale/NAME in the build tree.
function(orvale_share name folder)
    set(share ${CMAKE_BINARY_DIR}/share/orvale)
    file(MAKE_DIRECTORY ${share})
    file(RELATIVE_PATH target ${share} ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${share}/${name} SYMBOLIC)
endfunction()
