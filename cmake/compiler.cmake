set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)

if(TESSARO_SANITIZERS)
  add_compile_options(-fsanitize=${TESSARO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSARO_SANITIZERS})
endif()

# Some libraries bring this flag along, and the precompiled header needs the same flags everywhere.
add_compile_options(-pthread -D_REENTRANT)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache work with the precompiled header, and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
