vrln_add_fuzzer(fuzz_datafile
  SOURCES ${CMAKE_SOURCE_DIR}/src/persist/DataFile.cpp ${VRLN_BASE_DIR}/TextCodec.cpp ${VRLN_BASE_DIR}/Utf16.cpp
          ${VRLN_BASE_DIR}/FileIO.cpp)
