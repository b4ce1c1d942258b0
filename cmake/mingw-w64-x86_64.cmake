# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (GCC, POSIX threads, which
# std::thread and std::mutex need). The Qt prefix comes from CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELINOR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELINOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELINOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELINOR_MINGW_TRIPLET}-windres)

# Libraries and headers from the MinGW sysroot and the Qt prefix only; programs (moc,
# rcc, uic) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VELINOR_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# One executable needing no DLL beside it: the GCC and C++ runtimes and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
