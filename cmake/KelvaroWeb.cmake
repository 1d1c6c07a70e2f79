# The WebAssembly build (Emscripten toolchain): the rules, the computer and
# the command-line engine for Node, their tests, and the game as a web page.
# Programs that must run on this machine (assetgen, and the desktop
# kelvaro-cli the wasm one is checked against) come from a native build of
# the same sources in host/, made with the machine's own compiler.

include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/Assets.cmake)

set(KELVARO_HOST_DIR ${CMAKE_BINARY_DIR}/host)
set(KELVARO_HOST_ASSETGEN ${KELVARO_HOST_DIR}/bin/assetgen)
set(KELVARO_HOST_CLI ${KELVARO_HOST_DIR}/bin/kelvaro-cli)
set(KELVARO_HOST_ASSETS ${KELVARO_HOST_DIR}/bin)

# Node, as it runs the programs built for it (the toolchain's test emulator).
find_program(KELVARO_NODE NAMES node nodejs REQUIRED)

# Under make the host build shares the outer build's job slots.
if(CMAKE_GENERATOR MATCHES "Make")
  set(host_build $(MAKE) -C ${KELVARO_HOST_DIR})
else()
  set(host_build ${CMAKE_COMMAND} --build ${KELVARO_HOST_DIR} --target)
endif()
ExternalProject_Add(kelvaro_host
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${KELVARO_HOST_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_BUILD_TESTS=OFF -DKELVARO_BUILD_BENCH=OFF
  BUILD_COMMAND ${host_build} kelvaro_assets kelvaro_icon_files kelvaro-cli
  INSTALL_COMMAND ""
  # The native build knows its own dependencies; let it decide what is stale.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${KELVARO_HOST_ASSETGEN} ${KELVARO_HOST_CLI})

# The window icon header, drawn by the host's assetgen.
add_library(kelvaro_icon INTERFACE)
target_include_directories(kelvaro_icon INTERFACE ${KELVARO_HOST_DIR}/generated)
add_dependencies(kelvaro_icon kelvaro_host)

# nlohmann/json is header-only; its headers are taken from the system without
# putting the whole of /usr/include (the host's C library) on the path.
set(web_json_include ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_json_include})
if(NOT EXISTS ${web_json_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_json_include})

# A program run by Node from the command line: real files and standard
# streams, its exit status passed on, and the module compiled synchronously
# (Node's fetch cannot read a local file, so the asynchronous path fails).
function(kelvaro_node_program target)
  target_compile_options(${target} PRIVATE -fexceptions)
  target_link_options(${target} PRIVATE -fexceptions -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
endfunction()

# A GoogleTest program run whole under Node as one test: starting Node for
# each case would cost far more than the cases themselves.
function(kelvaro_node_test target)
  kelvaro_node_program(${target})
  add_test(NAME ${target} COMMAND ${target})
endfunction()
