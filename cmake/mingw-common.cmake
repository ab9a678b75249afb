# The -posix variants carry std::thread and std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# ctest runs the test programs through Wine (64-bit only on this machine).
if(TOOLCHAIN_PREFIX STREQUAL "x86_64-w64-mingw32")
  find_program(WINE_PROGRAM NAMES wine)
  if(WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
  endif()
endif()

# The compiler's Win32 thread-model run-time libraries. What we ship links against them: the
# POSIX model's run-time pulls in winpthread, which imports functions that Windows 2000 lacks.
execute_process(COMMAND ${TOOLCHAIN_PREFIX}-gcc-win32 -print-libgcc-file-name
                OUTPUT_VARIABLE WIN32_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(WIN32_THREAD_MODEL_LIBRARY_DIR "${WIN32_LIBGCC}" DIRECTORY)
