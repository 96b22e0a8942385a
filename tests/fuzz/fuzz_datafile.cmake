vrln_add_fuzzer(fuzz_datafile
  SOURCES ${CMAKE_SOURCE_DIR}/src/persist/DataFile.cpp ${VRLN_RENDER_DIR}/TextCodec.cpp ${VRLN_RENDER_DIR}/Utf16.cpp
          ${VRLN_RENDER_DIR}/FileIO.cpp)
