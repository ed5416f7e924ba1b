# The core library's sources: every .cpp/.h of this folder. Shared by the library and by the
# fuzz target (fuzz/), which compiles the same files with its sanitizers.
file(GLOB tallyvault_core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
