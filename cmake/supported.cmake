# The process switch is GNU inline assembly for x86-64. Stop here where it could not work.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  message(FATAL_ERROR "Ringpulse needs GCC or Clang (MinGW-w64 on Windows), "
                      "not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_SIMULATE_ID}")
endif()

# Ask the compiler too: flags such as -m32 change its target without CMake's knowing.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(__x86_64__ "" RINGPULSE_TARGETS_X86_64)
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$"
   OR NOT RINGPULSE_TARGETS_X86_64
   OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  message(FATAL_ERROR "Ringpulse builds only for 64-bit x86-64: "
                      "its process switch is written in that processor's assembly")
endif()

if(NOT CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows)$")
  message(FATAL_ERROR "Ringpulse builds only for Linux and Windows, not ${CMAKE_SYSTEM_NAME}")
endif()
