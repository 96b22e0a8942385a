# The XML collection serializer on hostile documents, plain and "ZL" + zlib.
vrln_add_fuzzer(fuzz_xml
  SOURCES ${CMAKE_SOURCE_DIR}/src/persist/XMLWorks.cpp ${CMAKE_SOURCE_DIR}/src/persist/XMLEscape.cpp
          ${CMAKE_SOURCE_DIR}/src/persist/XMLProperties.cpp ${CMAKE_SOURCE_DIR}/src/persist/XMLDocument.cpp
          ${CMAKE_SOURCE_DIR}/src/persist/ZlibText.cpp
          ${VRLN_BASE_DIR}/Utf16.cpp ${VRLN_BASE_DIR}/FileIO.cpp
  LIBRARIES ZLIB::ZLIB)
